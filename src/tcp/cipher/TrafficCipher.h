#pragma once

#include <string>
#include <vector>

#include "tcp/cipher/RC5_Encrypt_Stream.h"
#include "tcp/cipher/TableCipher.h"

// The cipher of the frames that the client sends. It is the wire format and gives no confidentiality: the key follows
// from the handshake, which travels in the clear.

/// Sets the wording of key texts, which holds "%d" four times and must equal the server's. Call it before connecting.
void setEncryptKeyTemplate(std::string keyTemplate);

/// The key text of a connection, from the four numbers of its handshake.
std::string genEncryptKey(int serverId, int sessionId, int seconds, int microseconds);

/// Prints the bytes in hexadecimal to the standard output.
void dumpBin(const void* data, int length);

/// What both ends share. A frame's words are XORed with a rolling word and its blocks enciphered with RC5; the word
/// then advances, so both ends must see the same frames in the same order. One thread at a time.
class TrafficCipher {
 public:
  /// Keys the cipher for a new connection.
  void Connect(const std::string& keyText);

 protected:
  /// XORs every whole word with the rolling word, and advances that.
  void applyRollingWord(void* content, unsigned short length);

  RC5_Encrypt_Stream mRc5;
  TableCipher mTable;
  std::vector<unsigned char> mWorkBuffer;  ///< of the table-driven scheme

 private:
  void setRollingWordFrom(const std::string& seed);

  std::string mRollingWord = std::string(4, '\0');
};

class ClientEncrypt : public TrafficCipher {
 public:
  /// Enciphers a frame's content in place.
  void SendEncrypt(void* content, unsigned short length);

  // The table-driven scheme. It is defined only from client to server; the other way it checks the header and
  // yields no data.
  unsigned short EncryptBuffer(unsigned char* frame, unsigned short length) { return mTable.encrypt(frame, length); }
  unsigned short CrevasseBuffer(unsigned char* /*frame*/, unsigned short /*length*/) { return 0; }
  unsigned short RecvDecrypt(const void* frame, unsigned short length, unsigned char*& out, unsigned short& outLength);
};

class ServerEncrypt : public TrafficCipher {
 public:
  /// Deciphers a frame's content in place. False, with nothing changed, before Connect.
  bool RecvDecrypt(void* content, unsigned short length);

  // The table-driven scheme; see ClientEncrypt.
  unsigned short CrevasseBuffer(unsigned char* frame, unsigned short length) { return mTable.decrypt(frame, length); }
  unsigned short EncryptBuffer(unsigned char* /*frame*/, unsigned short /*length*/) { return 0; }
  void SendEncrypt(const void* data, unsigned short length, unsigned char*& out, unsigned short& outLength);
};
