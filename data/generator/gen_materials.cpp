// Both material files come from the same rows, so the rating program and the engine always see the
// same numbers, names and resistances.
#include "gen_materials.h"

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "constructions/material.h"
#include "platform/errors.h"
#include "objects/objectstream.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "zorgen.h"

using namespace zor;

namespace zorgen {

namespace {

// NameWidth is both the limit ReadMaterials checks names against and the width of the name field
// in the engine record, so the two stay in step.
constexpr std::size_t NameWidth = 60, UnusedWidth = 15, TitleWidth = 80;

// Any parse failure is thrown again with the source and the material's field in the message, so a
// bad cell can be found in the table.
double Number(const std::string& source, const std::string& field, const std::string& what) {
    try {
        return TextToFloat(field);
    } catch (const std::exception&) {
        throw ZorError(source + ": " + what + " is not a number: \"" + field + "\"");
    }
}

// The materials of the table, checked: numbers unique and outside the merged range, every material
// with a fixed meaning present, 907 with the resistance of 906.
std::vector<std::unique_ptr<TMaterial>> ReadMaterials(const std::string& source) {
    std::vector<std::unique_ptr<TMaterial>> materials;
    std::set<int> numbers;
    for (const auto& row : readCsv(source)) {
        if (row.size() != 12) throw ZorError(source + ": expected 12 fields: " + row[0]);
        const std::string where = "material " + row[0];
        const double numberValue = Number(source, row[0], "the number of " + where);
        const int number = static_cast<int>(numberValue);
        // Comparing the truncated number with the parsed one rejects fractions: 12.5 becomes 12
        // and differs. 800 to 899 is the merged range, so 799 and 900 pass but 850 does not.
        if (number != numberValue || number < 1 || number > 999 || (number >= 800 && number < 900))
            throw ZorError(source + ": " + where + ": numbers are 1 to 799 or 900 to 999");
        if (!numbers.insert(number).second) throw ZorError(source + ": " + where + " is listed twice");
        // The length is measured after conversion because an umlaut takes two bytes in UTF-8 but
        // one in Windows-1252; a name of 60 such letters still fits.
        if (row[1].empty() || Utf8ToWindows1252(row[1]).size() > NameWidth)
            throw ZorError(source + ": " + where + ": a name of 1 to 60 characters is needed");
        auto m = TMaterial::make(nullptr, true);
        m->mtIndex = number;
        m->boName = row[1];
        m->mtLevel_0_Name = row[2];
        m->mtLevel_1_Name = row[3];
        const bool perMetre = !row[4].empty();
        // Both sides are equal when both fields are filled (true, true) or both are empty (false,
        // false), so exactly one of conductivity and fixed resistance gets through.
        if (perMetre == !row[5].empty())
            throw ZorError(source + ": " + where + ": give either a conductivity or a fixed resistance");
        if (perMetre) {
            const double k = Number(source, row[4], "the conductivity of " + where);
            // Written as a negation so that NaN is refused too; it also keeps the division below
            // away from zero.
            if (!(k > 0)) throw ZorError(source + ": " + where + ": the conductivity must be above 0");
            if (!row[6].empty() || !row[9].empty())
                throw ZorError(source + ": " + where + ": a conductivity takes density and specific heat only");
            m->mtThickReq = true;
            // The resistance of one metre of material, to be scaled by thickness: a conductivity
            // of 0.04 gives 1 / 0.04 = 25. This kind has a single resistance, so the second stays
            // 0.
            m->mtResistanceUp = static_cast<float>(1.0 / k);
            m->mtResistanceDown = 0;
            m->mtDensity = static_cast<float>(Number(source, row[7], "the density of " + where));
            m->mtCp = static_cast<float>(Number(source, row[8], "the specific heat of " + where));
            // Capacitance is likewise per metre of thickness: density 2000 and specific heat 900
            // give 2000 x 900 / 1000 = 1800. The product is formed in double and rounded to single
            // once.
            m->mtCapacitance = static_cast<float>(static_cast<double>(m->mtDensity) * m->mtCp / 1000.0);
        } else {
            if (!row[7].empty() || !row[8].empty())
                throw ZorError(source + ": " + where + ": a fixed resistance takes a capacity per m2, not density");
            m->mtThickReq = false;
            m->mtResistanceUp = static_cast<float>(Number(source, row[5], "the resistance of " + where));
            // An empty second resistance is stored as 0; it is not filled in from the first.
            m->mtResistanceDown =
                row[6].empty() ? 0.0f : static_cast<float>(Number(source, row[6], "the resistance of " + where));
            m->mtCapacitance = static_cast<float>(Number(source, row[9], "the capacity of " + where));
        }
        // Checked after both branches, so derived and directly given values pass the same test.
        if (m->mtResistanceUp < 0 || m->mtResistanceDown < 0 || m->mtCapacitance < 0)
            throw ZorError(source + ": " + where + ": negative values");
        if (!row[10].empty()) {
            m->mtThickFixed = true;
            m->mtThickness = static_cast<int>(Number(source, row[10], "the thickness of " + where));
        }
        if (row[11] == "1")
            m->mtVentilated = true;
        else if (!row[11].empty())
            throw ZorError(source + ": " + where + ": ventilated is 1 or empty");
        materials.push_back(std::move(m));
    }
    // Together with 901 to 920 these make 23 required numbers. 906 and 907 are among them, so the
    // lookups further down cannot fail once this check has passed.
    std::vector<int> fixed = {44, 998, 999};
    for (int n = 901; n <= 920; ++n) fixed.push_back(n);
    for (int n : fixed)
        if (!numbers.count(n)) throw ZorError(source + ": material " + std::to_string(n) + " is missing");
    auto byNumber = [&materials](int n) -> const TMaterial& {
        for (const auto& m : materials)
            if (m->mtIndex == n) return *m;
        throw ZorError("material " + std::to_string(n) + " is missing");
    };
    // The stored singles are compared exactly, so the two table entries must give the same value,
    // not merely a close one.
    if (byNumber(907).mtResistanceUp != byNumber(906).mtResistanceUp)
        throw ZorError(source + ": material 907 must have the resistance of material 906");
    return materials;
}

// The fields are gathered in a stream of their own and handed to Record as one unit. Their order
// and widths are the file layout: number, name, two blank texts, capacitance, the two resistances,
// then the flag.
void MaterialRecord(MemoryStream& file, int number, const std::string& name, float mcap, float mres, float mres2,
                    bool perMetre) {
    MemoryStream r;
    r.WriteInt32(number);
    const std::string text = Field(name, NameWidth) + Field("", UnusedWidth) + Field("", UnusedWidth);
    r.Write(text.data(), text.size());
    r.WriteSingle(mcap);
    r.WriteSingle(mres);
    r.WriteSingle(mres2);
    // Y tells the reader that resistance and capacitance are per metre of thickness, N that they
    // belong to the whole layer.
    r.WriteByte(perMetre ? 'Y' : 'N');
    Record(file, r);
}

}  // namespace

// The count and the materials go straight into the stream, without the record framing of the
// engine file, in table order. ReadMaterials throws on a bad table before any output is touched.
void materialLibrary(const std::string& source, const std::string& output) {
    const auto materials = ReadMaterials(source);
    MemoryStream file;
    file.WriteInt32(static_cast<std::int32_t>(materials.size()));
    for (const auto& m : materials) m->WriteToStream(file, false);
    WriteFileAtomically(output, file.BytesAsString());
}

// Writes a title record, a count record, one record per material in table order and a closing
// record.
void materialEngineFile(const std::string& source, const std::string& output) {
    const auto materials = ReadMaterials(source);
    MemoryStream file;
    MemoryStream title;
    const std::string text = Field("Kelvra material data", TitleWidth);
    title.Write(text.data(), text.size());
    Record(file, title);
    MemoryStream count;
    // Counts the real materials only; the closing record is not included.
    count.WriteInt32(static_cast<std::int32_t>(materials.size()));
    Record(file, count);
    for (const auto& m : materials)
        MaterialRecord(file, m->mtIndex, m->boName, m->mtCapacitance, m->mtResistanceUp, m->mtResistanceDown,
                       m->mtThickReq);
    // The closing record carries number -1, which no material can have because ReadMaterials
    // accepts only numbers from 1 up.
    MaterialRecord(file, -1, "", 0, 0, 0, false);
    WriteFileAtomically(output, file.BytesAsString());
}

}  // namespace zorgen
