// The rating mode of the current design variation as the main window shows and switches it.
#include "building/designvariation.h"
#include "building/project.h"
#include "databook/databook.h"
#include "main/mainwindow.h"

namespace zor {

void TfrmMain::SetRatingModeTicks(bool rating) {
    ratingModeTicked_ = rating;
    // The pair is an exclusive group: ticking one unticks the other.
    (rating ? mnuRatingMode : mnuNonRatingMode)->setChecked(true);
}

// The tick has to be set before the toggle, because ToggleRatingMode reads the wanted mode from
// the ticks and not from an argument.
void TfrmMain::mnuRatingModeClick(QObject*) {
    SetRatingModeTicks(true);
    ToggleRatingMode();
}

void TfrmMain::mnuNonRatingModeClick(QObject*) {
    SetRatingModeTicks(false);
    ToggleRatingMode();
}

// Flips the variation's stored mode, not the tick; does nothing without a current variation.
void TfrmMain::btnSetRatingModeClick(QObject* sender) {
    const TDesignVariation* v = CurrentProject ? CurrentProject->Current() : nullptr;
    if (!v) return;
    if (v->dvRatingMode == rmNonRating)
        mnuRatingModeClick(sender);
    else
        mnuNonRatingModeClick(sender);
}

void TfrmMain::ToggleRatingMode() {
    if (TDesignVariation* v = CurrentProject ? CurrentProject->Current() : nullptr) {
        // Taken before the mode is written, since the comparison below needs the old value.
        const bool wasRating = v->dvRatingMode == rmRating;
        if (RatingModeTicked() && !wasRating)
            v->dvRatingMode = rmRating;
        else if (NonRatingModeTicked() && wasRating)
            v->dvRatingMode = rmNonRating;
        // A non-rating variation with Rating ticked gives false != true, so changed is true;
        // choosing the mode it already has gives false, yet the databook is still refreshed.
        const bool changed = wasRating != RatingModeTicked();
        StatusMessages().SetStatusText(1, std::string(gRatingModeNames[v->dvRatingMode]));
        if (Databook) {
            Databook->EnableModuleChoices(v->dvRatingMode == rmNonRating);
            Databook->UpdateTabVisibility();
            Databook->ChangeOfRatingMode();
            if (Databook->IsPageActive("tbsHotwater"))
                Databook->HotwaterRatingModeChanged(changed);
            else if (Databook->IsPageActive("tbsThermostatSettings"))
                Databook->ThermostatRatingModeChanged(changed);
            else if (Databook->IsPageActive("tbsConstructions"))
                Databook->ConstructionsRatingModeChanged(changed);
        }
    }
    // Runs without a current variation too, as the ticks may have moved.
    UpdateCommandStates();
}

// Brings ticks, status text and databook in line with the current variation. This can alter the
// variation: with ProjectHevzo set, one stored as rmRating is ticked Non-Rating and
// ToggleRatingMode writes rmNonRating into it.
void TfrmMain::ApplyVariationRatingMode() {
    const TDesignVariation* v = CurrentProject ? CurrentProject->Current() : nullptr;
    if (!v) return;
    if (!Program().ProjectHevzo && v->dvRatingMode == rmRating)
        mnuRatingModeClick(nullptr);
    else
        mnuNonRatingModeClick(nullptr);
}

void TfrmMain::mnuSetRatingModeClick(QObject*) { UpdateCommandStates(); }

}  // namespace zor
