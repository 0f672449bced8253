// Glazing systems from a readable table: the window library the rating program reads and the glass
// data file the engine reads, both from the same rows, so the codes always agree. The optical and
// thermal values come from the glass's refractive index and extinction and standard film and gap
// coefficients (data/README.md gives the method).
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "constructions/constructionlibrary.h"
#include "constructions/glazedconstruction.h"
#include "constructions/windowlibrary.h"
#include "platform/errors.h"
#include "objects/objectstream.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "gen_glazing.h"
#include "zorgen.h"

using namespace zor;

namespace zorgen {

namespace {

constexpr double RefractiveIndex = 1.526;      // soda-lime float glass
constexpr double Extinction = 30.0;            // 1/m, clear float glass
constexpr double GlassConductivity = 1.0;      // W/(m K)
constexpr double UncoatedEmissivity = 0.837;
constexpr double LowEEmissivity = 0.10;
constexpr double LowECoatingAbsorptance = 0.15;  // share of the solar flux the coating absorbs
constexpr double StefanBoltzmann = 5.67e-8;
constexpr double GapMeanTemperature = 283.0;   // K
constexpr double AirConductivity = 0.02496;    // W/(m K) at 10 degrees C
constexpr double OutsideFilm = 25.0;           // W/(m2 K)
constexpr double DiffuserResistance = 0.003 / 0.19;  // 3 mm acrylic sheet
constexpr double DiffuserFactor = 0.85;
constexpr std::size_t CodeWidth = 11, DescriptionWidth = 80;
constexpr int GlassMaterial = 25;  // "Glass" of the material library
constexpr int GapMaterial = 34;    // "Air Space 20 mm Non-Reflective": the still air between two panes

struct Pane {
    double thickness = 0;  // mm
    bool lowE = false;     // coated on its outer face (surface 3 of a double glazing)
};

// One system of the table.
struct GlazingRow {
    std::string code, name, description;
    std::vector<Pane> panes;
    std::vector<double> gaps;  // mm, air
    std::string frame;         // the frame's name in the frame table of the kind
    double frameU = 0, frameFraction = 0, infiltration = 0;
};

double Number(const std::string& source, const std::string& field, const std::string& what) {
    try {
        return TextToFloat(field);
    } catch (const std::exception&) {
        throw ZorError(source + ": " + what + " is not a number: \"" + field + "\"");
    }
}

struct GlazingTable {
    double date = 0;  // the library's header date
    std::vector<GlazingRow> rows;
};

// code,name,description,panes,frame,frame U,frame fraction,infiltration; panes as "3" (one pane of 3 mm),
// "4/12/4" (pane, air gap, pane) with "L" after a pane thickness for a low-e coated pane.
GlazingTable ReadTable(const std::string& source) {
    GlazingTable table;
    std::set<std::string> codes;
    for (const auto& row : readCsv(source)) {
        if (row[0] == "library-date") {
            if (row.size() != 4) throw ZorError(source + ": expected \"library-date,year,month,day\"");
            table.date = EncodeLibDate(static_cast<int>(Number(source, row[1], "the year")),
                                       static_cast<int>(Number(source, row[2], "the month")),
                                       static_cast<int>(Number(source, row[3], "the day")));
            if (table.date == 0) throw ZorError(source + ": the library date is not a date");
            continue;
        }
        if (row.size() != 8) throw ZorError(source + ": expected 8 fields: " + row[0]);
        GlazingRow g;
        g.code = row[0];
        if (g.code.size() != CodeWidth) throw ZorError(source + ": the code " + g.code + " must have 11 characters");
        if (!codes.insert(g.code).second) throw ZorError(source + ": the code " + g.code + " is listed twice");
        g.name = row[1];
        g.description = row[2];
        if (Utf8ToWindows1252(g.description).size() > DescriptionWidth)
            throw ZorError(source + ": the description of " + g.code + " is longer than 80 characters");
        std::vector<std::string> parts;
        std::string part;
        for (char ch : row[3] + "/") {
            if (ch == '/') {
                parts.push_back(part);
                part.clear();
            } else {
                part += ch;
            }
        }
        for (std::size_t i = 0; i < parts.size(); ++i) {
            std::string p = parts[i];
            if (i % 2 == 0) {
                Pane pane;
                if (!p.empty() && (p.back() == 'L' || p.back() == 'l')) {
                    pane.lowE = true;
                    p.pop_back();
                }
                pane.thickness = Number(source, p, "a pane of " + g.code);
                g.panes.push_back(pane);
            } else {
                g.gaps.push_back(Number(source, p, "a gap of " + g.code));
            }
        }
        if (g.panes.empty() || g.panes.size() > 3 || g.gaps.size() + 1 != g.panes.size())
            throw ZorError(source + ": " + g.code + " needs 1 to 3 panes with a gap between each two");
        g.frame = row[4];
        g.frameU = Number(source, row[5], "the frame U-value of " + g.code);
        g.frameFraction = Number(source, row[6], "the frame fraction of " + g.code);
        g.infiltration = Number(source, row[7], "the infiltration of " + g.code);
        if (g.frameU < 1 || g.frameFraction < 0 || g.frameFraction >= 1)
            throw ZorError(source + ": " + g.code + ": frame U-value of at least 1 and a frame fraction of 0 to 1 needed");
        table.rows.push_back(std::move(g));
    }
    if (table.date == 0) throw ZorError(source + ": no library-date line");
    if (table.rows.empty()) throw ZorError(source + ": no glazing system");
    return table;
}

// Transmittance, reflectance and absorptance of one pane (the same from either side).
struct PaneOptics {
    double t = 0, r = 0, a = 0;
};

PaneOptics PaneAt(const Pane& pane, double degrees) {
    if (degrees >= 90.0) return {0.0, 1.0, 0.0};
    const double theta = degrees * M_PI / 180.0;
    const double ci = std::cos(theta);
    const double sr = std::sin(theta) / RefractiveIndex;
    const double cr = std::sqrt(1.0 - sr * sr);
    const double tau = std::exp(-Extinction * pane.thickness / 1000.0 / cr);
    const double n = RefractiveIndex;
    const double rs = std::pow((ci - n * cr) / (ci + n * cr), 2);
    const double rp = std::pow((cr - n * ci) / (cr + n * ci), 2);
    PaneOptics o;
    for (double r : {rs, rp}) {
        const double d = 1.0 - r * r * tau * tau;
        const double t = (1 - r) * (1 - r) * tau / d;
        const double rr = r + r * (1 - r) * (1 - r) * tau * tau / d;
        o.t += t / 2;
        o.r += rr / 2;
        o.a += (1 - t - rr) / 2;
    }
    if (pane.lowE) {
        o.a += o.t * LowECoatingAbsorptance;
        o.t *= 1.0 - LowECoatingAbsorptance;
    }
    return o;
}

// The system's transmittance and the absorptance of each pane, by the fluxes between the panes.
struct SystemOptics {
    double t = 0;
    std::vector<double> a;
};

SystemOptics SystemAt(const std::vector<Pane>& panes, double degrees) {
    const std::size_t n = panes.size();
    std::vector<PaneOptics> o;
    for (const Pane& p : panes) o.push_back(PaneAt(p, degrees));
    // in_out[p]: flux reaching pane p from the outside; in_in[p]: from the room's side.
    std::vector<double> inOut(n, 0.0), inIn(n, 0.0);
    inOut[0] = 1.0;
    for (int pass = 0; pass < 500; ++pass) {
        std::vector<double> nextOut(n, 0.0), nextIn(n, 0.0);
        nextOut[0] = 1.0;
        for (std::size_t p = 0; p + 1 < n; ++p) nextOut[p + 1] = o[p].t * inOut[p] + o[p].r * inIn[p];
        for (std::size_t p = 1; p < n; ++p) nextIn[p - 1] = o[p].t * inIn[p] + o[p].r * inOut[p];
        inOut = nextOut;
        inIn = nextIn;
    }
    SystemOptics s;
    s.t = o[n - 1].t * inOut[n - 1];
    for (std::size_t p = 0; p < n; ++p) s.a.push_back(o[p].a * (inOut[p] + inIn[p]));
    return s;
}

// Emissivity of a pane face: coated panes carry the coating on their face towards the outside.
double FaceEmissivity(const Pane& pane, bool outerFace) { return pane.lowE && outerFace ? LowEEmissivity : UncoatedEmissivity; }

struct Thermal {
    double ho = OutsideFilm, hi = 0;
    std::vector<double> paneR, nodeR;  // n and n + 1 values
    double ucg = 0;
    double emisOut = UncoatedEmissivity, emisIn = UncoatedEmissivity;
};

Thermal ThermalOf(const GlazingRow& g, bool upward) {
    Thermal th;
    const std::size_t n = g.panes.size();
    th.emisOut = FaceEmissivity(g.panes[0], true);
    th.emisIn = FaceEmissivity(g.panes[n - 1], false);
    // The standard inside film: convection 3.6 W/m2K plus radiation scaled by the emissivity; a
    // horizontal glazing losing heat upwards takes 10 W/m2K.
    th.hi = upward ? 10.0 : 3.6 + 4.4 * th.emisIn / 0.837;
    for (const Pane& p : g.panes) th.paneR.push_back(p.thickness / 1000.0 / GlassConductivity);
    th.nodeR.push_back(1.0 / th.ho + 0.5 * th.paneR[0]);
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const double e1 = FaceEmissivity(g.panes[k], false), e2 = FaceEmissivity(g.panes[k + 1], true);
        const double hr = 4.0 * StefanBoltzmann * std::pow(GapMeanTemperature, 3) / (1.0 / e1 + 1.0 / e2 - 1.0);
        const double hg = AirConductivity / (g.gaps[k] / 1000.0);
        th.nodeR.push_back(0.5 * th.paneR[k] + 1.0 / (hr + hg) + 0.5 * th.paneR[k + 1]);
    }
    th.nodeR.push_back(0.5 * th.paneR[n - 1] + 1.0 / th.hi);
    double total = 0;
    for (double r : th.nodeR) total += r;
    th.ucg = 1.0 / total;
    return th;
}

// Solar heat gain coefficient of the glazing at normal incidence: the transmitted part and the
// inward-flowing share of each pane's absorbed part.
double ShgcOf(const SystemOptics& s, const Thermal& th) {
    double total = 0;
    for (double r : th.nodeR) total += r;
    double shgc = s.t, running = 0;
    for (std::size_t p = 0; p < s.a.size(); ++p) {
        running += th.nodeR[p];
        shgc += s.a[p] * running / total;
    }
    return shgc;
}

void FloatRecord(MemoryStream& file, const std::vector<double>& values) {
    MemoryStream r;
    for (double v : values) r.WriteSingle(static_cast<float>(v));
    Record(file, r);
}

enum class Kind { Window, RoofWindow, Skylight };

Kind KindOf(const std::string& output) {
    const std::string ext = ExtractFileExt(output);
    if (IsWindowLibExt(ext)) return Kind::Window;
    if (IsRoofWindowLibExt(ext)) return Kind::RoofWindow;
    if (IsSkylightLibExt(ext)) return Kind::Skylight;
    throw ZorError(output + ": a glazing file ends with .WIN, .RWI, .SKY, .BWG, .BRG or .BSG");
}

std::vector<double> Angles() {
    std::vector<double> a;
    for (int k = 0; k < 10; ++k) a.push_back(10.0 * k);
    return a;
}

}  // namespace

void glassData(const std::string& source, const std::string& output) {
    const GlazingTable table = ReadTable(source);
    const Kind kind = KindOf(output);
    MemoryStream file;
    for (const GlazingRow& g : table.rows) {
        const std::size_t n = g.panes.size();
        std::vector<SystemOptics> optics;
        for (double angle : Angles()) optics.push_back(SystemAt(g.panes, angle));
        std::vector<double> trans;
        for (const auto& o : optics) trans.push_back(o.t);
        if (kind == Kind::Skylight) {
            const Thermal th = ThermalOf(g, true);
            MemoryStream r1;
            const std::string text = Field(g.code, CodeWidth) + Field(g.description, DescriptionWidth);
            r1.Write(text.data(), text.size());
            Record(file, r1);
            FloatRecord(file, {th.ucg});
            FloatRecord(file, trans);
            // The diffuser: a plastic sheet with a still film on each side.
            FloatRecord(file, {1.0 / (2.0 / th.hi + DiffuserResistance), DiffuserFactor});
            continue;
        }
        const Thermal th = ThermalOf(g, false);
        MemoryStream r1;
        const std::string code = Field(g.code, CodeWidth);
        r1.Write(code.data(), code.size());
        r1.WriteInt32(static_cast<std::int32_t>(n));
        const std::string description = Field(g.description, DescriptionWidth);
        r1.Write(description.data(), description.size());
        Record(file, r1);
        FloatRecord(file, {th.ucg, th.emisOut, th.emisIn, th.ho, th.hi, ShgcOf(optics[0], th)});
        FloatRecord(file, th.nodeR);
        FloatRecord(file, th.paneR);
        FloatRecord(file, trans);
        for (std::size_t p = 0; p < n; ++p) {
            std::vector<double> a;
            for (const auto& o : optics) a.push_back(o.a[p]);
            FloatRecord(file, a);
        }
    }
    WriteFileAtomically(output, file.BytesAsString());
}

// The frames of a kind, in the order of their library (the entry's frame number is the position):
// skylight_frames.csv for skylights, window_frames.csv for windows and roof windows, beside the table.
struct FrameRow {
    std::string name;
    int colour = 0, absorptance = 0;
};

std::vector<FrameRow> FramesBeside(const std::string& source, bool Skylights) {
    const std::string table = ExtractFilePath(source) + (Skylights ? "skylight_frames.csv" : "window_frames.csv");
    std::vector<FrameRow> frames;
    for (const auto& row : readCsv(table)) {
        if (row.size() != 6) throw ZorError(table + ": expected 6 fields: " + row[0]);
        frames.push_back({row[0], static_cast<int>(Number(table, row[4], "the colour of " + row[0])),
                          static_cast<int>(Number(table, row[5], "the absorptance of " + row[0]))});
    }
    return frames;
}

void glazingLibrary(const std::string& source, const std::string& output) {
    const GlazingTable table = ReadTable(source);
    const Kind kind = KindOf(output);
    const std::vector<FrameRow> frames = FramesBeside(source, kind == Kind::Skylight);
    const std::string fileName = ExtractFileName(output);
    TLibCnsGlazed library(fileName, nullptr);
    library.LibraryDate = table.date;
    int number = 0;
    for (const GlazingRow& g : table.rows) {
        const Thermal th = ThermalOf(g, kind == Kind::Skylight);
        const SystemOptics normal = SystemAt(g.panes, 0.0);
        const double shgc = ShgcOf(normal, th);
        auto c = TCnsGlazed::make(nullptr, true);
        c->boName = g.name;
        c->boLocked = true;
        c->gcSystemNumber = ++number;
        c->gcFromLibrary = fileName;
        c->gcSystemCode = g.code;
        c->gcGlassID = g.description;
        c->gcGlassUValue = static_cast<float>(th.ucg);
        c->gcSHGC = static_cast<float>(shgc);
        c->gcSC = static_cast<float>(shgc / 0.87);
        c->gcTrVisible = static_cast<float>(normal.t);
        c->gcInfiltration = static_cast<float>(g.infiltration);
        // The frame the entry names, with its colour and absorptance.
        const auto frame = std::find_if(frames.begin(), frames.end(), [&](const FrameRow& f) { return f.name == g.frame; });
        if (frame == frames.end()) throw ZorError(source + ": " + g.code + ": no frame \"" + g.frame + "\" in the frame table");
        c->gcFrameID = static_cast<int>(frame - frames.begin());
        c->gcFrameColour = frame->colour;
        c->gcFrameAbsorptance = frame->absorptance;
        // The glass as layers, outside first: each pane of glass (the material the embodied take-off
        // counts as panes) and between two panes the air of the gap. The engine adds the equivalent
        // layer that makes up the rest of the system's resistance.
        for (std::size_t p = 0; p < g.panes.size(); ++p) {
            if (p > 0) c->InsertLayer(c->coNumLayers + 1, GapMaterial, static_cast<int>(std::lround(g.gaps[p - 1])));
            c->InsertLayer(c->coNumLayers + 1, GlassMaterial, std::max(1, static_cast<int>(std::lround(g.panes[p].thickness))));
        }
        const double f = g.frameFraction;
        c->gcSystemUValue = static_cast<float>((1 - f) * th.ucg + f * g.frameU);
        // The frame passes on the inward share of the solar it absorbs (absorptance 0.5).
        c->gcSystemSHGC = static_cast<float>((1 - f) * shgc + f * 0.5 * g.frameU / th.ho);
        if (kind == Kind::Skylight) {
            c->gcType = ctSkylight;
            c->gcSkyType = stCnsNormal;
            c->gcSkyShaftType = stCnsRectangularShaft;
            c->gcWinFrameUValue = static_cast<float>(g.frameU);
            c->gcWinFrameFract = static_cast<int>(std::lround(f * 100));
        } else {
            c->gcType = kind == Kind::Window ? ctWindow : ctRoofWindow;
            if (kind == Kind::RoofWindow) {
                c->gcSkyType = stCnsRoofWindow;
                c->gcSkyShaftType = stCnsRoofWindowShaft;
            }
            c->gcFrameUValue = static_cast<float>(g.frameU);
            c->gcVisionFraction1 = 0;
            c->gcVisionFraction2 = static_cast<float>(1 - f);
            c->gcVisionFraction4 = static_cast<float>(g.frameU);
        }
        library.AddEntry(g.name, std::move(c));
    }
    MemoryStream stream;
    library.WriteToStream(stream);
    WriteFileAtomically(output, stream.BytesAsString());
}

// type,version,expiry (yyyymmdd),name 1,...,name 5
namespace {
LibraryHistory readHistory(const std::string& source) {
    LibraryHistory history;
    for (auto row : readCsv(source)) {
        if (row.size() < 4 || row.size() > 8) throw ZorError(source + ": expected 4 to 8 fields: " + row[0]);
        if (row[0] != "C" && row[0] != "G") throw ZorError(source + ": the type is C or G: " + row[0]);
        auto ver = TLibVer::make(nullptr, false);
        ver->LibraryType = row[0];
        ver->Version = row[1];
        ver->ExpiryDate = row[2];
        if (LibDateToDateTime(row[2]) == 0) throw ZorError(source + ": " + row[2] + " is not a date yyyymmdd");
        for (std::size_t i = 3; i < row.size(); ++i) ver->Names[i - 3] = row[i];
        ver->Parse();
        std::string display = LibVerName(*ver);
        history.Entries.emplace_back(std::move(display), std::move(ver));
    }
    return history;
}
}  // namespace

void libraryHistory(const std::string& source, const std::string& output) {
    WriteFileAtomically(output, LibraryHistoryBytes(readHistory(source)));
}

// The library selector's list: the file name without extension of every version in the history,
// in its order, so that the shipped libraries come first in the selector.
void libraryList(const std::string& source, const std::string& output) {
    std::string text = "# Libraries the library selector lists first, one name a line without extension\r\n";
    for (const auto& [display, ver] : readHistory(source).Entries) text += display + "_" + ver->Version + "\r\n";
    WriteFileAtomically(output, text);
}

// name,type (window or skylight),U-value,frame proportion %,colour,absorptance %
void glazingFrames(const std::string& source, const std::string& output) {
    auto frames = TCnsGlazingFrames::make(nullptr);
    for (const auto& row : readCsv(source)) {
        if (row.size() != 6) throw ZorError(source + ": expected 6 fields: " + row[0]);
        auto frame = TCnsGlazingFrame::make(frames.get(), true);
        frame->boName = row[0];
        if (row[1] == "window")
            frame->gfType = gtWindow;
        else if (row[1] == "skylight")
            frame->gfType = gtSkylight;
        else
            throw ZorError(source + ": the type is window or skylight: " + row[1]);
        frame->gfUValue = static_cast<float>(Number(source, row[2], "the U-value of " + row[0]));
        frame->gfWinFrameProportion = static_cast<int>(Number(source, row[3], "the proportion of " + row[0]));
        frame->gfFrameColour = static_cast<int>(Number(source, row[4], "the colour of " + row[0]));
        frame->gfFrameAbsorptance = static_cast<int>(Number(source, row[5], "the absorptance of " + row[0]));
        frames->Add(std::move(frame));
    }
    WriteFileAtomically(output, frames->FramesLibraryBytes());
}

}  // namespace zorgen
