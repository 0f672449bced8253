/*
 * Gives a page with no shell around it a host that drops its requests, answers that the rating
 * mode is not ticked and passes only help on.
 */
#include "databook/editorhost.h"

namespace zor {

namespace {
class DetachedHost : public EditorHost {
public:
    void DataChanged() override {}
    void InvalidateResults() override {}
    bool RatingModeTicked() const override { return false; }
    void ApplyVariationRatingMode() override {}
    void UpdateCommandStates() override {}
    void SetStatusText(int, const std::string&) override {}
    void ShowHelp(const HelpRequest& request) override { Help().Help(request); }
    void ShowDesignVariation(int) override {}
    void ShowTemperatureFile(const std::string&) override {}
};
}  // namespace

EditorHost& DetachedEditorHost() {
    // One instance, made on the first call, serves every caller, so it keeps no state.
    static DetachedHost host;
    return host;
}

}  // namespace zor
