#pragma once
// The two ways a deck or data file can end the work of the engine early.
//
// EngineStop is the orderly stop: its message goes to the message output and to the error report
// for the rating program, every file is closed, and the program still ends with exit code 0.
// IllegalData marks one field that cannot be read; the deck reader reports the card and goes on.
#include <stdexcept>
#include <string>

#include "base/fortran.h"

namespace kelvra {

class EngineStop : public std::runtime_error {
 public:
  // messageLines: the text as the message output shows it (one or more lines, "\n" separated).
  // reportMessage: the same in one plain line for the error report.
  // file: the path of the deck or data file concerned; text: what happened to it.
  EngineStop(std::string messageLines, std::string reportMessage, std::string file, std::string text)
      : std::runtime_error(reportMessage),
        messageLines_(std::move(messageLines)),
        reportMessage_(std::move(reportMessage)),
        file_(std::move(file)),
        text_(std::move(text)) {}
  const std::string& messageLines() const { return messageLines_; }
  const std::string& reportMessage() const { return reportMessage_; }
  const std::string& file() const { return file_; }
  const std::string& text() const { return text_; }

 private:
  std::string messageLines_, reportMessage_, file_, text_;
};

class IllegalData : public std::runtime_error {
 public:
  explicit IllegalData(const std::string& what, std::string file = {})
      : std::runtime_error(what), file_(std::move(file)) {}
  // The data file at fault when it is not the deck itself.
  const std::string& file() const { return file_; }

 private:
  std::string file_;
};

// Texts of the error report for the deck and for data files.
inline constexpr const char* kDeckFaultText = "could not be read; the simulation was stopped.";
inline constexpr const char* kMissingFileText = "is missing; the simulation was stopped.";

// Orderly stops caused by the deck at deckPath: the message in list form and in one line for the
// report. Any phase may find the deck at fault, not only its reader.
[[noreturn]] void stopForDeck(const std::string& deckPath, const ListLine& listForm, const std::string& plain);
[[noreturn]] void stopForDeck(const std::string& deckPath, const std::string& message);
// A data file named by the deck that does not exist.
[[noreturn]] void stopForMissingFile(const std::string& what, const std::string& name);

}  // namespace kelvra
