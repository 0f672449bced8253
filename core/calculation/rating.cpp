// Reading the engine's annual results and turning them into a star rating.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "building/designvariation.h"
#include "building/project.h"
#include "building/result.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "platform/paths.h"
#include "platform/userinterface.h"
#include "reference/referencetables.h"

namespace zor {

namespace {

void ShowError(const std::string& Message) { UI().MessageDlg("", Message, MsgDlgType::Error, mbOK); }

// The real number at the start of a line (after blanks); the rest of the line does not matter.
std::optional<double> LeadingNumber(std::string_view line) {
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string_view::npos) return std::nullopt;
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are stepped over
    // first: "  +12.5 x" gives 12.5.
    if (line[i] == '+') ++i;
    double value = 0;
    const char* first = line.data() + i;
    const char* last = line.data() + line.size();
    const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    // A value too large for a double fails through ec, while "inf" and "nan" parse successfully
    // and are refused by isfinite.
    if (ec != std::errc() || end == first || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The first Count lines of a text file, without their line ends; fewer when the file is shorter.
std::vector<std::string> FirstLines(const std::string& Text, std::size_t Count) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A line end at the end of the file adds no empty last line, but an empty line in between is
    // kept, so positions still match: "5\r\n\n7" gives "5", "" and "7".
    while (lines.size() < Count && start < Text.size()) {
        std::size_t end = Text.find('\n', start);
        if (end == std::string::npos) end = Text.size();
        std::string line = Text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

}  // namespace

// Ignores case. An unknown abbreviation shows a dialog and returns -1, which callers must test
// for; valid numbers start at 2.
int StateNumber(const std::string& State) {
    static const std::pair<const char*, int> states[] = {{"NSW", 2}, {"VIC", 3}, {"QLD", 4}, {"SA", 5}, {"WA", 6},
                                                         {"TAS", 7}, {"ACT", 8}, {"NT", 9},  {"XXX", 2}};
    const std::string upper = UpperCase(State);
    for (const auto& [name, number] : states)
        if (upper == name) return number;
    ShowError("Invalid State abbreviation: " + upper);
    return -1;
}

// The thresholds fall as the half-band number rises. R ends as the last half band whose threshold
// lies above E, and the rest is interpolated towards the next. With T(4) = 200, T(5) = 160 and E =
// 170, R is 4, the fraction 30/40 = 0.75 and the rating 4.75 / 2 = 2.375.
double RatingFromThresholds(const TStarBands& Bands, double E) {
    int R = 0;
    for (int i = 1; i <= TStarBands::MaxHalfBands; ++i)
        if (Bands.T(i) > E) R = i;
    double rating = R;
    // At R = 0 no threshold exceeds E and the rating is 0; at the last half band there is no next
    // one to interpolate to. In between T(R) > E >= T(R + 1), so the divisor is above zero.
    if (R > 0 && R < TStarBands::MaxHalfBands) {
        const double upper = Bands.T(R), lower = Bands.T(R + 1);
        rating += (upper - E) / (upper - lower);
    }
    return rating / 2;
}

bool TResult::ReadResults(float AFloorArea) {
    const std::string name = Program().ProgramDirectory + "ZORREP.DT2";
    const std::string path = ResolvePath(name);
    if (!FileExists(path)) {
        // When errorrpt.txt exists the result is false without a dialog here.
        if (!FileExists(ResolvePath(Program().ProgramDirectory + "errorrpt.txt"))) ShowError("Unable to find " + name);
        return false;
    }
    const std::vector<std::string> lines = FirstLines(ReadFileBytes(path), 3);
    double energies[3];
    for (std::size_t i = 0; i < 3; ++i) {
        // The first three lines are heating, sensible cooling and latent cooling. A file that is
        // too short is treated like a line without a number: both throw, whereas a missing file
        // only returns false.
        const std::optional<double> value = i < lines.size() ? LeadingNumber(lines[i]) : std::nullopt;
        if (!value)
            throw InOutError(path + ", line " + std::to_string(i + 1) + ": no number where the " +
                             (i == 0 ? "heating" : i == 1 ? "sensible cooling" : "latent cooling") +
                             " energy should be");
        energies[i] = *value;
    }
    // A zero energy is kept as a trace, so that no per-m² value is exactly 0.
    for (double& e : energies)
        if (e == 0) e = 0.001;
    reHeatEnergy = static_cast<float>(energies[0]);
    reSenCoolEnergy = static_cast<float>(energies[1]);
    reLatCoolEnergy = static_cast<float>(energies[2]);

    const double sum = static_cast<double>(reHeatEnergy) + reSenCoolEnergy + reLatCoolEnergy;
    // Three zero energies have become three traces of 0.001, about 0.003 together, so this limit
    // catches a run in which all were zero. Only the rating mode treats that as an error.
    if (sum < 0.004 && CurrentDV() && CurrentDV()->dvRatingMode == rmRating) {
        ShowError("There has been an error in the engine. Please contact the distributors");
        return false;
    }
    reTotalEnergy = static_cast<float>(sum);
    if (AFloorArea > 0) {
        reHeatperM2 = static_cast<float>(reHeatEnergy / static_cast<double>(AFloorArea));
        reSenCoolperM2 = static_cast<float>(reSenCoolEnergy / static_cast<double>(AFloorArea));
        reLatCoolperM2 = static_cast<float>(reLatCoolEnergy / static_cast<double>(AFloorArea));
        reTotalperM2 = static_cast<float>(reTotalEnergy / static_cast<double>(AFloorArea));
    } else {
        reHeatperM2 = reSenCoolperM2 = reLatCoolperM2 = reTotalperM2 = 0;
    }
    return CalculateStarRating(AFloorArea);
}

bool TResult::CalculateStarRating(float AFloorArea) {
    // The tables are loaded first because the correction lookup and StarRatingFromBands both read
    // them through Reference().
    LoadAreaCorrections();
    LoadStarBands();
    TDesignVariation* dv = CurrentDV();
    if (!dv) throw InternalError("Internal error: TResult.CalculateStarRating - no current design variation");
    const int envelope = dv->EnvelopeArea();
    const int neighbour = dv->NeighbourArea();
    GetDateTimeStrings(reTime, reRunDate, reShortDate);

    const TAreaCorrectionList& corrections = Reference().AreaCorrectionList;
    const int index = corrections.IndexOf(std::to_string(dv->ClimateZone));
    if (index < 0) {
        const TConfigLibrary* lib = Program().ConfigLibrary.get();
        ShowError("Unable to find Climate Zone in " + (lib ? lib->libAreaCorrection : std::string()));
        return false;
    }
    const TAreaCorrection& correction = *corrections.At(index).object;

    // The limits apply only to the area put into the polynomial: 30 m² is corrected as 50, while
    // FloorArea keeps the real 30.
    const double A = std::clamp(static_cast<double>(AFloorArea), 50.0, 1000.0);
    FloorArea = AFloorArea;
    // A variation without any envelope has no share towards neighbours.
    const double ratio =
        envelope + neighbour == 0 ? 1.0 : static_cast<double>(envelope) / (static_cast<double>(envelope) + neighbour);
    // The correction shrinks with the envelope's share. With a polynomial value of 0.2, an
    // envelope of 300 and neighbours of 100, the ratio is 0.75 and the factor 0.85, so 100 per m²
    // becomes 85.
    const double factor = 1 - correction.Polynomial(A) * ratio;
    reTotalperM2Adjusted = static_cast<float>(reTotalperM2 * factor);
    reHeatperM2Adjusted = static_cast<float>(reHeatperM2 * factor);
    reSenCoolperM2Adjusted = static_cast<float>(reSenCoolperM2 * factor);
    reLatCoolperM2Adjusted = static_cast<float>(reLatCoolperM2 * factor);

    const auto* project = dynamic_cast<const TProject*>(GetProject());
    // Without a project the state is empty, matches no abbreviation and leads to the return below,
    // so project is not null where it is dereferenced further down.
    const int state = StateNumber(project ? project->prClientState : std::string());
    if (state <= 0) {
        ShowError("Unable to calculate state number");
        return false;
    }
    const std::optional<double> rating = StarRatingFromBands(project->prClimateZone, state);
    if (!rating) return false;
    reStarRating = static_cast<float>(*rating);
    return true;
}

std::optional<double> TResult::StarRatingFromBands(int ClimateZone, int State) {
    const TStarBands* bands = SelectStarBands(Reference().StarBandsList, ClimateZone, State);
    // Without bands the rating cannot be computed; the user keeps working (and saving) all the same.
    if (!bands || bands->T(1) <= 0) {
        ShowError("Rating Data not found for climate zone " + std::to_string(ClimateZone));
        return std::nullopt;
    }
    StarBands->Assign(*bands);
    // Uses the adjusted total, so CalculateStarRating has to set it before calling this function.
    return RatingFromThresholds(*StarBands, reTotalperM2Adjusted);
}

}  // namespace zor
