#pragma once
// The help contexts the program's Help buttons ask for, in one place, so that the help file can be
// checked to hold a section for every one of them (section "context-N" of the HTML help).
#include <array>

namespace zor::helpcontext {

// The project defaults dialog, one per tab in tab order.
inline constexpr int DefaultsProgram = 151;
inline constexpr int DefaultsShading = 152;
inline constexpr int DefaultsElements = 153;
inline constexpr int DefaultsFolders = 154;
inline constexpr int ProjectPage = 1400;
inline constexpr int LibraryManager = 1650;
inline constexpr int RotateBuilding = 1840;
inline constexpr int MirrorBuilding = 1900;
inline constexpr int SimpleRoof = 1920;

inline constexpr std::array<int, 9> All = {DefaultsProgram, DefaultsShading, DefaultsElements,
                                           DefaultsFolders, ProjectPage,     LibraryManager,
                                           RotateBuilding,  MirrorBuilding,  SimpleRoof};

}  // namespace zor::helpcontext
