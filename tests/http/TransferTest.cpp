/*
 * Runs Transfer against real local servers and checks both the result code and what reaches the
 * receiver. Each HTTP test starts its own WebServer, builds a Transfer on its url() and runs it
 * into a callback or a string. The size limit is tried at exactly kPackageSize and at one byte
 * below. The remaining tests expect a self-signed certificate and a file address to be refused.
 */
#include "http/Transfer.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include "http/WebServer.h"
#include "support/Folders.h"

namespace {

constexpr size_t kPackageSize = 300000;

void servePackage(const httplib::Request&, httplib::Response& response) {
  response.set_content(std::string(kPackageSize, '\0'), "application/zip");
}

/// Its certificate has the right name and dates, but nobody vouches for it.
std::unique_ptr<httplib::Server> selfSignedServer() {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer and subject are the same name and the certificate's own key signs it, so no chain leads
  // to a trusted authority. The signature covers the fields set before it, so X509_sign has to
  // stay last.
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

TEST(Transfer, StreamsADownloadWithProgressUntilTheSinkRefuses) {
  const test::WebServer server(servePackage);
  std::pair<int64_t, int64_t> progress;
  const Transfer download{.url = server.url("/1.zip"),
                          .timeout = {},
                          .maxBytes = kPackageSize,
                          .onProgress = [&](int64_t done, int64_t total) {
                            progress = {done, total};
                          }};
  size_t received = 0;
  const auto count = [&received](std::string_view bytes) {
    received += bytes.size();
    return true;
  };
  EXPECT_EQ(download.run(count), Transfer::kSuccess);
  EXPECT_EQ(received, kPackageSize);
  EXPECT_EQ(progress, (std::pair<int64_t, int64_t>(kPackageSize, kPackageSize)));
  EXPECT_EQ(download.run([](std::string_view) { return false; }), CURLE_WRITE_ERROR);
}

TEST(Transfer, AnAnswerBeyondItsLimitFailsWhetherItsSizeIsAnnouncedOrNot) {
  const test::WebServer server([](const httplib::Request& request, httplib::Response& response) {
    if (request.path == "/announced") return servePackage(request, response);
    // Chunked encoding announces no total size. Offsets 0 to 299000 each yield 1000 bytes, 300
    // pieces in all; at offset 300000 done() ends the body at exactly kPackageSize.
    response.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
      if (offset < kPackageSize) return sink.write(std::string(1000, 'x').data(), 1000);
      sink.done();
      return true;
    });
  });
  for (const char* path : {"/announced", "/streamed"}) {
    std::string answer;
    EXPECT_EQ(Transfer({.url = server.url(path), .maxBytes = kPackageSize}).run(answer), Transfer::kSuccess) << path;
    EXPECT_EQ(answer.size(), kPackageSize);
    // The string still holds 300000 bytes from the run above, so finding it empty afterwards
    // proves that the failed run cleared it.
    EXPECT_EQ(Transfer({.url = server.url(path), .maxBytes = kPackageSize - 1}).run(answer), Transfer::kTooLarge)
        << path;
    EXPECT_EQ(answer, "");
  }
}

TEST(Transfer, RefusesACertificateThatNobodyVouchesFor) {
  const test::WebServer server(servePackage, selfSignedServer());
  std::string answer;
  EXPECT_EQ(Transfer{server.url("/", "https")}.run(answer), CURLE_PEER_FAILED_VERIFICATION);
}

TEST(Transfer, AnAddressCannotNameALocalFile) {
  const test::TempDir dir;
  std::string answer = "stale";
  // The file exists, so the error comes from the scheme and not from a missing path.
  EXPECT_EQ(Transfer{"file://" + dir.write("secret", "text")}.run(answer), CURLE_UNSUPPORTED_PROTOCOL);
  EXPECT_EQ(answer, "");
}

}  // namespace
