/*
 * Fills the building model's table of hooks with lambdas, so that the model can create, load, read
 * and value embodied data while it handles only base lists, base objects and plain field structs.
 * Hooks that receive a base reference cast it with As before they touch it. InstallEmbodiedModule
 * has to run before the model uses these hooks, since it is what assigns them. The figures
 * themselves stay in the objects; the structs only carry copies back and forth.
 */
#include "embodied/embodiedmodule.h"

#include "building/designvariation.h"
#include "building/modulehooks.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "embodied/embodied.h"
#include "embodied/embodiedinput.h"
#include "embodied/embodiedtakeoff.h"
#include "platform/errors.h"
#include "platform/paths.h"

namespace zor {

namespace {
// The building model hands back only objects the embodied module made.
template <class T, class O>
T& As(O& object) {
    // The cast is checked at run time, so an object of another class ends in an InternalError
    // naming both classes instead of being read through the wrong type. T may be const, as the
    // reading hooks need.
    auto* typed = dynamic_cast<T*>(&object);
    if (!typed) throw InternalError("Internal error: embodied module - " + object.ClassName() + " is no " + T::StaticClassInfo().Name());
    return *typed;
}

constexpr int kMainFile = 1;  // the building model's kind of the data file; 0 its user file
}  // namespace

void InstallEmbodiedModule() {
    // Taken by reference so that the assignments reach the shared table. None of the lambdas
    // captures anything, so they remain usable after this function returns.
    ModuleObjectHooks& hooks = ModuleHooks();
    hooks.CreateEmbodieds = [](Component* Owner) -> std::unique_ptr<TBunList> {
        auto list = TEmbodieds::make(Owner);
        // A new variation values its materials at once, not only after its project is read again.
        const std::string name = EmbodiedDataFileName();
        // An empty name leaves the list as it was made. Otherwise the main file is loaded first
        // and the user file second.
        if (!name.empty()) {
            list->LoadEmbodiedData(name, true);
            list->LoadEmbodiedData(name, false);
        }
        return list;
    };
    hooks.LoadEmbodiedData = [](TBunList& List, const std::string& FileName, int Kind, bool) {
        // Only the main file clears the list, so the user file has to come after it: loaded the
        // other way round, its rows would be dropped.
        auto& materials = As<TEmbodieds>(List);
        // The rows the list was created with give way to the file's, rather than doubling.
        if (Kind == kMainFile) materials.Clear();
        materials.LoadEmbodiedData(FileName, Kind == kMainFile);
    };
    hooks.SaveEmbodiedUserData = [](TBunList& List, const std::string& FileName, int) {
        As<TEmbodieds>(List).SaveEmbodiedUserData(FileName);
    };
    hooks.CreateEmbodiedInputs = [](Component* Owner) -> std::unique_ptr<TBunList> {
        return TEmbodiedInputs::make(Owner);
    };
    hooks.GetEmbodiedInput = [](const TBunObject& Object) {
        const auto& input = As<const TEmbodiedInput>(Object);
        // The window fields are copied only for a window input; for other kinds they keep the
        // struct's defaults.
        EmbodiedInputFields f;
        f.Name = input.boName;
        f.Element = input.eiElement;
        f.ECO2value = input.eiECO2value;
        if (const auto* window = dynamic_cast<const TEmbodiedInputWindow*>(&input)) {
            f.Construction = window->eiwiConstruction;
            f.FrameMaterial = window->eiwiFrameMaterial;
            f.GlazingType = window->eiwiGlazingType;
            f.NumPanes = window->eiwiNumPanes;
            f.WindowArea = window->WindowArea;
            f.WindowDataCode = window->WindowDataCode;
        }
        return f;
    };
    hooks.SetEmbodiedInput = [](TBunObject& Object, const EmbodiedInputFields& f) {
        auto& input = As<TEmbodiedInput>(Object);
        // Only calculated figures go back. The name, kind, construction, frame, glazing and panes
        // in the struct are ignored, so this hook cannot change what an input describes.
        input.eiECO2value = f.ECO2value;
        if (auto* window = dynamic_cast<TEmbodiedInputWindow*>(&input)) {
            window->WindowArea = f.WindowArea;
            window->WindowDataCode = f.WindowDataCode;
        }
    };
    hooks.CreateEmbodiedWindowDatas = [](Component* Owner) -> std::unique_ptr<TBunList> {
        auto rows = TEmbodiedWindowDatas::make(Owner);
        // Likewise the window look-up table; its absence is reported when a project is read.
        const ProgramContext& p = Program();
        // The file is looked for first because LoadFromFile shows a message when it is missing;
        // here a missing table just leaves the new list unfilled.
        if (p.ConfigLibrary && !p.ConfigLibrary->libEmbodiedWindowLookUpTable.empty() &&
            FileExists(CheckedJoin(p.LibraryDirectory, p.ConfigLibrary->libEmbodiedWindowLookUpTable)))
            rows->LoadFromFile(p.ConfigLibrary->libEmbodiedWindowLookUpTable);
        return rows;
    };
    hooks.LoadEmbodiedWindowDatas = [](TBunList& List, const std::string& FileName, bool) {
        As<TEmbodiedWindowDatas>(List).LoadFromFile(FileName);
    };
    hooks.GetEmbodiedWindowData = [](const TBunObject& Object) {
        const auto& row = As<const TEmbodiedWindowData>(Object);
        EmbodiedWindowDataFields f;
        f.Framing = row.ewdFraming;
        f.FenestrationType = row.ewdFenestrationType;
        f.Glass1Type = row.ewdGlass1Type;
        f.Panes = row.ewdPanes;
        f.ECO2value = row.ewdECO2value;
        f.Code = row.boCode;
        return f;
    };
    hooks.CalcEmbodiedInputs = [](TBunObject& Variation) { CalcEmbodiedInputs(As<TDesignVariation>(Variation)); };
    hooks.CalcEmbodiedTotal = [](TBunObject& Variation) { return CalcEmbodiedTotal(As<TDesignVariation>(Variation)); };
}

}  // namespace zor
