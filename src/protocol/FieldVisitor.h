#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/ByteArray.h"

class FieldVisitor;

/// A vector of records, whatever their class.
class RecordList {
 public:
  virtual std::size_t size() const = 0;
  virtual void resize(std::size_t size) = 0;
  virtual void visit(std::size_t index, FieldVisitor& visitor) = 0;
  /// The bytes that an empty record takes on the wire.
  virtual int minWireSize() const = 0;

 protected:
  ~RecordList() = default;
};

/// Is shown the fields of a message or record in wire order by its `visitFields`, and may read or change them.
/// The log text is a visitor. The coders walk the class's layout instead (see Layout.h), which the generator writes
/// from the same list of fields, in the same order.
class FieldVisitor {
 public:
  virtual void field(const char* name, int& value) = 0;
  virtual void field(const char* name, std::int64_t& value) = 0;
  virtual void field(const char* name, float& value) = 0;
  virtual void field(const char* name, std::string& value) = 0;
  virtual void field(const char* name, Blob& value) = 0;
  virtual void field(const char* name, std::vector<int>& values) = 0;
  virtual void field(const char* name, std::vector<std::string>& values) = 0;
  virtual void field(const char* name, RecordList& list) = 0;
  /// A password or a token.
  virtual void secret(const char* name, std::string& value) { field(name, value); }
  /// Stand around the fields of a record that a message holds singly.
  virtual void beginRecord(const char* /*name*/) {}
  virtual void endRecord() {}

  template <class Record>
  void record(const char* name, Record& value) {
    beginRecord(name);
    value.visitFields(*this);
    endRecord();
  }

  template <class Record>
  void records(const char* name, std::vector<Record>& values) {
    VectorOf<Record> list(values);
    field(name, list);
  }

 protected:
  ~FieldVisitor() = default;

 private:
  template <class Record>
  class VectorOf final : public RecordList {
   public:
    explicit VectorOf(std::vector<Record>& records) : mRecords(records) {}
    std::size_t size() const override { return mRecords.size(); }
    void resize(std::size_t size) override { mRecords.resize(size); }
    void visit(std::size_t index, FieldVisitor& visitor) override { mRecords[index].visitFields(visitor); }
    int minWireSize() const override { return Record::kMinWireSize; }

   private:
    std::vector<Record>& mRecords;
  };
};
