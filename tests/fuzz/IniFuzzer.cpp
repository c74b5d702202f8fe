// A data file: the INI reader, as plain text and as deciphered bytes, and every reading of a value that a table's
// loader makes.

#include <sstream>
#include <vector>

#include "Fuzzing.h"
#include "config/Field.h"
#include "config/IniFile.h"
#include "config/IniParser.h"
#include "config/Table.h"

namespace {

/// Ignores what it finds, and goes on past errors as the reader of enciphered files does.
struct Ignore final : IniParser::Event {
  void onSection(std::string_view) override {}
  void onValue(std::string_view, std::string_view) override {}
  bool onError(int) override { return false; }
};

void readValue(const Field& field) {
  field.word();
  field.integer();
  field.real();
  field.precise();
  field.flag();
  field.strict();
  field.date();
  field.range();
  field.range(",");
  const FieldList items = field.split();
  items.stricts();
  items.atois();
  items.atofs();
  items.strtods();
  field.split(",", EmptyItems::Skip).texts();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietReports();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchFolder folder;

  Ignore ignore;
  IniParser::parse(fuzz::text(data, size), ignore);

  const std::string path = folder.write("fuzz.ini", fuzz::text(data, size));
  const Table table(path);
  for (const Section& row : table) {
    row.name().atoi();
    row.count("count");
    for (const std::string& key : row.keys()) {
      readValue(row[key]);
      row.count(key);
      row.list(key, ",;");
    }
  }
  table.counted("row");
  return 0;
}
