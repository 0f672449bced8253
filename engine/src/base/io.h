#pragma once
// Output text files, the message output and the sequential record files of the engine.
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/stop.h"

namespace kelvra {

// The orderly stop for an output file that could not be written completely (a full disk, an I/O
// error): the run must not end as if its results were whole.
EngineStop writeFailure(const std::string& path);

// A text file written line by line ("\n" line ends). Created or replaced when opened. A write that
// fails throws writeFailure; close() tells whether the file was written completely.
class TextFile {
 public:
  TextFile() = default;
  ~TextFile() { close(); }
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  bool create(const std::string& path);
  // False when a write or the close itself failed; true for a file that is not open.
  bool close();
  bool isOpen() const { return file_ != nullptr; }
  const std::string& path() const { return path_; }
  void line(std::string_view text);
  void emptyLine() { line({}); }

 private:
  std::FILE* file_ = nullptr;
  std::string path_;
  bool failed_ = false;
};

// The error report the rating program reads after an early stop, in the program folder.
inline constexpr const char* kErrorReportName = "errorrpt.txt";

// The message output: a text file in the program folder, created (or replaced) by the first
// message of the run, so a run without messages leaves the old file alone.
class MessageOutput {
 public:
  static constexpr const char* kFileName = "kelvramsg.txt";
  void setFolder(std::string folder) { folder_ = std::move(folder); }
  void line(std::string_view text);
  // Every line written in this run, for tests and the error report.
  const std::vector<std::string>& lines() const { return lines_; }
  void close() { file_.close(); }

 private:
  std::string folder_;
  TextFile file_;
  bool opened_ = false;
  std::vector<std::string> lines_;
};

// Little-endian values packed into one record.
class RecordWriter {
 public:
  RecordWriter& putInt(std::int32_t v);
  RecordWriter& putFloat(float v);
  RecordWriter& putText(std::string_view text, std::size_t width);  // padded with blanks or cut
  const std::vector<unsigned char>& bytes() const { return bytes_; }

 private:
  std::vector<unsigned char> bytes_;
};

// Reads the values of one record in order; reading past its end throws RecordError.
class RecordReader {
 public:
  explicit RecordReader(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}
  std::int32_t getInt();
  float getFloat();
  std::string getText(std::size_t width);
  std::size_t remaining() const { return bytes_.size() - pos_; }

 private:
  void need(std::size_t n) const;
  std::vector<unsigned char> bytes_;
  std::size_t pos_ = 0;
};

struct RecordError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A sequential file of records, each framed by its byte length as a 32-bit little-endian integer
// before and after. Reading checks the framing.
class RecordFile {
 public:
  RecordFile() = default;
  ~RecordFile() { close(); }
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  bool create(const std::string& path);    // read and write, created or replaced
  bool openRead(const std::string& path);  // read only; false when missing
  void close();
  bool isOpen() const { return file_ != nullptr; }
  void rewind();
  void write(const RecordWriter& record);  // throws writeFailure when the record cannot be written
  // The next record, or false at the end of the file. A broken frame throws RecordError.
  bool read(std::vector<unsigned char>& record);
  bool skip();  // the same without keeping the bytes
  const std::string& path() const { return path_; }

 private:
  std::FILE* file_ = nullptr;
  std::string path_;
  bool lastWasWrite_ = false;
};

}  // namespace kelvra
