#pragma once
// project SOURCE OUTPUT: a project file (.PRO) built with the model classes from a readable XML
// description of a house (data/projects/), its constructions copied from the shipped libraries.
//
// The description: elements named after the model's classes (TProject, TDesignVariation,
// TVentilation, TThermostat, TShading, TZone, TElmExternalWall, TElmWindow, TElmDoor,
// TElmOpaqueLouvre, TElmRoof, TElmSkylight, TElmFloorCeiling, TElmInternalWall), each nested in
// the object that owns it, and attributes named after their published properties. What the model
// keeps as codes is given by name: elConstruction a construction of the element's list,
// exFixedShade a shading scheme, the partitions' zones a zone or a pseudo-zone ("Ground",
// "Outdoor Air", "Neighbour", "Current"), skZoneLit a zone, and a floor/ceiling's elParentZone the
// zone on whose page the assessor entered it (required: the zone above a floor, the zone below a
// ceiling; the element counts in the calculation only in its own zone). Besides:
//   TProject current="<variation>"                     the variation that is current
//   <Construction type="ctRoof" name="<entry>" [replaces="<entry>"]/>
//                                                       a library entry into the variation's list
//   TDesignVariation basedOn="<variation>"              the same description as that variation,
//                                                       with the replacements of its own lines
//   <SimpleRoof> inside a TZone                         the zone's simple roof, generated; its
//                                                       children name the planes it made, in order
//   <dvDescription><Line>...</Line></dvDescription>     a string-list property, one line each
// Whatever names nothing, or is not allowed where it stands, is an error naming the source line.
#include <memory>
#include <string>

namespace zor {
class TProject;
}

namespace zorgen {

// Loads what a house needs from the program folder ProgramDirectory (configuration, library
// names, materials and the other libraries a project opens with). The temperature and rainfall
// folders become relative to it, so that the paths a project file stores for them do not depend on
// where the program folder lies.
void LoadProjectLibraries(const std::string& ProgramDirectory);

// The project the XML text describes (Source names it in errors), with its current variation set.
// Needs LoadProjectLibraries; ZorError "<Source>:<line>: ..." for a description that does not
// resolve.
std::unique_ptr<zor::TProject> BuildProject(const std::string& Text, const std::string& Source);

// The project file's bytes as the program writes the project after opening it from FileName:
// built, written, read back and written again.
std::string ProjectFileBytes(const std::string& Text, const std::string& Source, const std::string& FileName);

// The generator kind: OUTPUT in the PROJECTS folder of a staged program folder.
void project(const std::string& source, const std::string& output);

}  // namespace zorgen
