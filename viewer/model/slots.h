#pragma once
// The six series slots of the profile chart: which are in use, their labels, colours, ticks and the
// points each one copied from the store.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "temfile.h"

namespace plotmira {

inline constexpr int kSlots = 6;

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
// Blue, red, teal, olive, navy, black.
inline constexpr std::array<Rgb, kSlots> kSeriesPalette = {
    Rgb{0, 0, 255}, Rgb{255, 0, 0}, Rgb{0, 128, 128}, Rgb{128, 128, 0}, Rgb{0, 0, 128}, Rgb{0, 0, 0}};

struct SlotPoints {
    std::vector<double> days;
    std::vector<double> temperatures;  // NaN where the file's field did not convert
};

struct Slot {
    bool inUse = false;
    bool ticked = false;
    std::string label;
    Rgb colour;
    SlotPoints points;
};

class SlotModel {
  public:
    // Slot k, 1 to 6.
    const Slot& slot(int k) const { return slots_.at(k - 1); }
    int seriesCount() const { return count_; }
    bool full() const { return count_ == kSlots; }

    // Fills the next slot with a column of project p, "P<p>  " and the column's name as label, in the
    // first palette colour no slot in use has. Returns the slot's number, 0 when all six are in use.
    int add(int project, const TemFile& file, int column);
    void tick(int k, bool ticked) { slots_.at(k - 1).ticked = ticked; }
    // Slots above k move down one, keeping their colours, ticks and points.
    void remove(int k);
    // Every slot unticked; they stay in use.
    void clearAll();
    // Every slot emptied.
    void deleteAll();
    Rgb newColour() const;

  private:
    std::array<Slot, kSlots> slots_{};
    int count_ = 0;
};

}  // namespace plotmira
