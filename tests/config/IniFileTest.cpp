/*
 * Checks how table text is read, plain and enciphered, and how its values turn into numbers and
 * lists. Text goes in through a stream or a file and is compared in its printed form, which sorts
 * sections and keys and so does not depend on the order of the input. Whether files are
 * deciphered, and with which key, is static state that must be set before a file is read.
 */
#include "config/IniFile.h"

#include <gmock/gmock.h>

#include <climits>
#include <sstream>

#include "TableFiles.h"
#include "config/CryptUtils.h"
#include "config/TableUtils.h"
#include "support/Faults.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

IniFile parsed(const std::string& text) {
  std::istringstream in(text);
  return IniFile(in);
}

std::string printed(const IniFile& file) {
  std::ostringstream out;
  out << file;
  return out.str();
}

// Takes two hex digits per byte, so the text must have an even length.
std::string bytesOf(const std::string& hex) {
  std::string bytes;
  for (std::size_t at = 0; at < hex.size(); at += 2)
    bytes += static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16));
  return bytes;
}

TEST(IniFile, StoresWhatTheTextSays) {
  // The later of two equal keys wins, and a section that returns is merged with its first part.
  // Keys before any heading go to the section with the empty name, and a section without keys is
  // not kept. Blanks around a key and before its value go, those after the value stay, and a
  // semicolon in a value belongs to it. Order is by bytes, so [10] comes before [2].
  const std::pair<const char*, const char*> cases[] = {
      {"[s]\nb=1\na=3\nb=2\n", "[s]\na=3\nb=2\n"},
      {"k=v\n[2]\na=1\n[10]\na=1\n[2]\nb=1\n[none]\n", "[]\nk=v\n[10]\na=1\n[2]\na=1\nb=1\n"},
      {"[ s ] ; note\r\n k = v ;x  \r\n", "[ s ]\nk=v ;x  \n"},
      {"[s]a=\n#b=1\n汉c=last", "[s]\na=\nc=last\n"},
      {"[s]\na=", "[s]\na=\n"},
      // Bytes that a line's end or a key's end is looked for among, and that end neither.
      {"[s]\nlong\x01key\x7fname=a\tb, a value of some length\t\n",
       "[s]\nlong\x01key\x7fname=a\tb, a value of some length\t\n"},
      // Lines with sixteen bytes or more behind them, plain and not.
      {"[s]\nk=v\r\nlonger=line of text\r\nempty=\na_rather_long_key_name=1\n",
       "[s]\na_rather_long_key_name=1\nempty=\nk=v\nlonger=line of text\n"},
      {"[s]\nkey =value and more bytes\nkey2=\tvalue, then more\n",
       "[s]\nkey=value and more bytes\nkey2=value, then more\n"},
      // Names alike in their first bytes, or in all, and bytes above 127.
      {"[prefix__b]\nk=1\n[prefix__a]\nk=2\n[p]\nk=4\n[prefix__a]\nj=3\n",
       "[p]\nk=4\n[prefix__a]\nj=3\nk=2\n[prefix__b]\nk=1\n"},
      {"[\xc3\xa9]\nk=1\n[z]\nk=2\n[abcdefgh2]\nk=1\n[abcdefgh]\nk=2\n[abcdefgh10]\nk=3\n[abcdefgh]\nk=5\n",
       "[abcdefgh]\nk=5\n[abcdefgh10]\nk=3\n[abcdefgh2]\nk=1\n[z]\nk=2\n[\xc3\xa9]\nk=1\n"},
  };
  for (const auto& [text, stored] : cases) EXPECT_EQ(printed(parsed(text)), stored) << text;
}

TEST(IniFile, PlainTextEndsAtASyntaxErrorWhichNamesFileAndLine) {
  const test::TableFiles files;
  test::Faults faults;
  // What was read before the error is kept, and nothing behind it.
  EXPECT_EQ(printed(IniFile(files.write("bad.ini", "[s]\na=1\nlonely\nb=2\nc=3\n"))), "[s]\na=1\n");
  EXPECT_THAT(faults.take(), HasSubstr("bad.ini:3:"));

  EXPECT_THAT(IniFile(std::string("nowhere.ini")).getSections(), IsEmpty());
  EXPECT_THAT(faults.take(), HasSubstr("nowhere.ini"));
}

TEST(IniFile, ItemsAndLinesCarryOverTheBlocksOfALongStream) {
  test::Faults faults;
  const std::string value(100'000, 'v');
  std::string section(70'000, 's');
  section += "\nt";
  const IniFile file = parsed("[a]\nk=" + value + "\n[" + section + "]\nk=2\nlonely\nafter=3\n");
  EXPECT_EQ(file.getValue("a", "k"), value);
  EXPECT_EQ(file.getValue(section, "k"), "2");
  EXPECT_EQ(file.find(section, "after"), std::nullopt);
  EXPECT_THAT(faults.take(), HasSubstr("(stream):6:"));
}

TEST(IniFile, EncipheredTextIsReadOnPastASyntaxError) {
  const test::TableFiles files;
  test::Faults faults;
  ASSERT_TRUE(CryptUtils::setKey("0123456789abcdef0123456789abcdef"));
  // This has to follow the TableFiles object, whose constructor turns deciphering off.
  IniFile::setEnciphered(true);
  // "[s]\na=1\nlonely\nb=2\nc=3\n", enciphered with openssl.
  const std::string path =
      files.write("bad.ini", bytesOf("08bfb0813b35dbfc6191bfaa41737d1c0ceaa5846a7168d40cac36b8559523b0"));
  // Reading goes on past the fault: "lonely" takes the value of the next line, whose own key b is
  // lost, and c is read as usual.
  EXPECT_EQ(printed(IniFile(path)), "[s]\na=1\nc=3\nlonely=2\n");
  EXPECT_THAT(faults.take(), HasSubstr("bad.ini:3:"));
}

TEST(CryptUtils, KeepsEachBlockUpToItsFirstZero) {
  // The AES-256 example of FIPS 197, whose plain block begins with a zero byte.
  EXPECT_FALSE(CryptUtils::setKey("short"));
  ASSERT_TRUE(CryptUtils::setKey(bytesOf("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f")));
  const std::string blocks = bytesOf("8ea2b7ca516745bfeafc49904b496089635387c3628a25c967eb78af7154f72b");
  const test::TempDir folder;
  // The first block begins with a zero byte and so contributes nothing; the second gives only what
  // stands before its own zero.
  EXPECT_THAT(CryptUtils::decryptFile(folder.write("x", blocks)), ElementsAre('a', 'b'));  // of "ab\0cd"
  EXPECT_THAT(CryptUtils::decryptBuf(nullptr, 0), IsEmpty());
}

TEST(IniFile, ReadsNumbersAsAStreamDoes) {
  // The type of the fallback decides how the value is read.
  const auto read = [](const std::string& value, auto fallback) {
    return parsed("k=" + value).getValueT("", "k", fallback);
  };
  // Reading stops at the first character that does not fit, so "0x10" is 0, and a leading zero
  // does not mean octal. A number too large for int gives the fallback and is not clamped.
  const std::pair<const char*, int> ints[] = {
      {"42abc", 42},      {"+7", 7},   {"017", 17}, {"0x10", 0}, {"1.9", 1}, {"-2147483648", INT_MIN},
      {"2147483648", 99}, {"abc", 99}, {"", 99},    {"+-1", 99}};
  for (const auto& [text, number] : ints) EXPECT_EQ(read(text, 99), number) << text;
  // Too large for a float gives the fallback, but too small becomes 0.
  const std::pair<const char*, float> floats[] = {{".5", 0.5f}, {"-2e3", -2000}, {"3.25f", 3.25f},
                                                  {"1e40", 99}, {"nan", 99},     {"1e-60", 0}};
  for (const auto& [text, number] : floats) EXPECT_EQ(read(text, 99.f), number) << text;
  EXPECT_TRUE(read("1 ; note", false));
  // Only 0 and 1 are read as bool. "0abc" counts as 0, since the fallback true does not come
  // through.
  EXPECT_FALSE(read("2", false) || read("true", false) || read("0abc", true));
  // A string read this way ends at the first blank; getValue returns the whole value.
  EXPECT_EQ(read("hello world", std::string("none")), "hello");
  // A key that is present but empty beats the fallback.
  EXPECT_EQ(parsed("k=").getValue("", "k", "none"), "");
}

TEST(IniFile, CutsListsAtSemicolons) {
  const IniFile file = parsed("texts=;a;;b ;\nints=x; 4;2.9;9999999999\nreals=1;-3e2");
  // The empty item after the last semicolon is dropped, the others are kept, blanks included.
  EXPECT_THAT(file.getTable("", "texts"), ElementsAre("", "a", "", "b "));
  // List items follow other rules than single values: an unreadable one is 0, and one that is too
  // large is clamped to INT_MAX.
  EXPECT_THAT(file.getTableT<int>("", "ints"), ElementsAre(0, 4, 2, INT_MAX));
  EXPECT_THAT(file.getTableT<double>("", "reals"), ElementsAre(1, -300));
  EXPECT_THAT(file.getTable("", "missing"), IsEmpty());
}

TEST(TableUtils, JsonOfAnUnexpectedTypeGivesNoText) {
  EXPECT_EQ(getJsonValue(R"({"a":"x"})", "a"), "x");
  // A wrong type, a root that is no object, broken text and very deep nesting all end in an empty
  // text rather than an exception.
  for (const std::string& json :
       {std::string(R"({"a":[1]})"), std::string("[1]"), std::string("junk"), std::string(5000, '[')}) {
    EXPECT_EQ(getJsonValue(json, "a"), "");
  }
}

}  // namespace
