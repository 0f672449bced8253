/*
 * Builds the orderly stops: each function shapes one fault as list-form text and as a plain line,
 * and throws EngineStop, so none of them returns.
 */
#include "base/stop.h"

namespace kelvra {

[[noreturn]] void stopForDeck(const std::string& deckPath, const ListLine& listForm, const std::string& plain) {
  throw EngineStop(listForm.str(), plain, deckPath, kDeckFaultText);
}

[[noreturn]] void stopForDeck(const std::string& deckPath, const std::string& message) {
  ListLine l;
  l << message;
  stopForDeck(deckPath, l, message);
}

[[noreturn]] void stopForMissingFile(const std::string& what, const std::string& name) {
  std::string upper = what;
  // Only a to z are raised, so the result does not depend on a locale.
  for (char& ch : upper)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  ListLine l;
  l << upper << " NOT FOUND: " << name;
  throw EngineStop(l.str(), what + " not found: " + name, name, kMissingFileText);
}

}  // namespace kelvra
