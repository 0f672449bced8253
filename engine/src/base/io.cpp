/*
 * Writes the engine's text files and messages, and packs, frames and reads back binary records. A
 * record is built in memory by a RecordWriter, written with its byte length on both sides, and
 * read back as raw bytes for a RecordReader to unpack in the same order. Byte order is fixed by
 * shifts, not by the host's layout. Output failures surface as the EngineStop from writeFailure,
 * while damaged or short records raise RecordError.
 */
#include "base/io.h"

#include <cstring>
#include <stdexcept>

namespace kelvra {

EngineStop writeFailure(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return EngineStop(" CANNOT WRITE FILE " + name, "Cannot write file " + name, path,
                    "could not be written completely (the disk may be full); the simulation was stopped.");
}

bool TextFile::create(const std::string& path) {
  close();
  file_ = std::fopen(path.c_str(), "wb");
  path_ = path;
  failed_ = false;
  return file_ != nullptr;
}

bool TextFile::close() {
  if (!file_) return true;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  // Buffered text may reach the disk only in fclose, so its result counts as much as that of the
  // earlier writes remembered in failed_.
  return closed && !failed_;
}

void TextFile::line(std::string_view text) {
  if (!file_) return;
  const bool written = (text.empty() || std::fwrite(text.data(), 1, text.size(), file_) == text.size()) &&
                       std::fputc('\n', file_) != EOF;
  if (!written) {
    failed_ = true;
    throw writeFailure(path_);
  }
}

void MessageOutput::line(std::string_view text) {
  if (!opened_) {
    // Set before the file is created, so a failed creation is not tried again for each message;
    // the lines still collect in lines_.
    opened_ = true;
    file_.create(folder_ + kFileName);
  }
  try {
    file_.line(text);
  } catch (const EngineStop&) {
    // The messages are kept for the error report, which tells the user what stopped the run.
  }
  lines_.emplace_back(text);
}

RecordWriter& RecordWriter::putInt(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  // Lowest byte first: 0x01020304 is stored as 04 03 02 01.
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<unsigned char>((u >> (8 * i)) & 0xFF));
  return *this;
}

RecordWriter& RecordWriter::putFloat(float v) {
  std::uint32_t u;
  // The bit pattern is copied, not converted, so getFloat returns the same bits.
  std::memcpy(&u, &v, 4);
  return putInt(static_cast<std::int32_t>(u));
}

RecordWriter& RecordWriter::putText(std::string_view text, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) bytes_.push_back(static_cast<unsigned char>(i < text.size() ? text[i] : ' '));
  return *this;
}

void RecordReader::need(std::size_t n) const {
  // Since pos_ never passes the size, the subtraction cannot wrap, whereas pos_ + n could for a
  // huge n.
  if (bytes_.size() - pos_ < n) throw RecordError("record shorter than its contents");
}

std::int32_t RecordReader::getInt() {
  need(4);
  std::uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(bytes_[pos_ + static_cast<std::size_t>(i)]) << (8 * i);
  pos_ += 4;
  return static_cast<std::int32_t>(u);
}

float RecordReader::getFloat() {
  const auto u = static_cast<std::uint32_t>(getInt());
  float v;
  std::memcpy(&v, &u, 4);
  return v;
}

std::string RecordReader::getText(std::size_t width) {
  need(width);
  std::string s(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_), bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + width));
  pos_ += width;
  return s;
}

namespace {
bool putLength(std::FILE* f, std::uint32_t n) {
  unsigned char b[4];
  for (int i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>((n >> (8 * i)) & 0xFF);
  return std::fwrite(b, 1, 4, f) == 4;
}
// 0 at a clean end of file, 1 with a length, -1 for a partial length.
int getLength(std::FILE* f, std::uint32_t& n) {
  unsigned char b[4];
  const std::size_t got = std::fread(b, 1, 4, f);
  if (got == 0) return 0;
  if (got < 4) return -1;
  n = 0;
  for (int i = 0; i < 4; ++i) n |= static_cast<std::uint32_t>(b[i]) << (8 * i);
  return 1;
}
}  // namespace

bool RecordFile::create(const std::string& path) {
  close();
  file_ = std::fopen(path.c_str(), "w+b");
  path_ = path;
  return file_ != nullptr;
}

bool RecordFile::openRead(const std::string& path) {
  close();
  file_ = std::fopen(path.c_str(), "rb");
  path_ = path;
  return file_ != nullptr;
}

void RecordFile::close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

void RecordFile::rewind() {
  // The records written last may still wait in the buffer: their failure shows when it is flushed.
  if (file_ && lastWasWrite_ && std::fflush(file_) != 0) throw writeFailure(path_);
  if (file_) std::fseek(file_, 0, SEEK_SET);
  lastWasWrite_ = false;
}

void RecordFile::write(const RecordWriter& record) {
  if (!file_) throw RecordError("record file " + path_ + " is not open");
  const auto n = static_cast<std::uint32_t>(record.bytes().size());
  lastWasWrite_ = true;
  // A 12-byte record takes 20 bytes on disk: 4 for the length, 12 of data, 4 for the length again.
  // An empty record is just two zero lengths.
  if (!putLength(file_, n) || (n > 0 && std::fwrite(record.bytes().data(), 1, n, file_) != n) || !putLength(file_, n))
    throw writeFailure(path_);
}

bool RecordFile::read(std::vector<unsigned char>& record) {
  if (!file_) return false;
  if (lastWasWrite_) {
    if (std::fflush(file_) != 0) throw writeFailure(path_);
    // The C standard requires a flush or a reposition between writing and reading on one stream;
    // the offset of zero keeps the position.
    std::fseek(file_, 0, SEEK_CUR);  // switching from writing to reading
    lastWasWrite_ = false;
  }
  std::uint32_t n = 0, tail = 0;
  const int head = getLength(file_, n);
  if (head == 0) return false;
  if (head < 0) throw RecordError("truncated record in " + path_);
  // Never trust a length beyond what the file still holds.
  const long here = std::ftell(file_);
  std::fseek(file_, 0, SEEK_END);
  const long end = std::ftell(file_);
  std::fseek(file_, here, SEEK_SET);
  // The data and the closing length must both fit: with n = 12, at least 16 bytes must remain.
  // Checking before the resize keeps a damaged length from causing a huge allocation. A negative
  // position means ftell failed.
  if (here < 0 || end < here || static_cast<unsigned long>(end - here) < static_cast<unsigned long>(n) + 4u)
    throw RecordError("truncated record in " + path_);
  record.resize(n);
  if (n > 0 && std::fread(record.data(), 1, n, file_) != n) throw RecordError("truncated record in " + path_);
  if (getLength(file_, tail) != 1 || tail != n) throw RecordError("broken record frame in " + path_);
  return true;
}

bool RecordFile::skip() {
  std::vector<unsigned char> r;
  // Goes through read, so a skipped record has its frame checked too.
  return read(r);
}

}  // namespace kelvra
