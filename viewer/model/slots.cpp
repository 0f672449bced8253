/*
 * Keeps the slots in use packed at the front, the first count_ of them, so add writes at index
 * count_ and remove closes the gap.
 */
#include "slots.h"

#include <algorithm>

namespace plotmira {

// Takes the first free colour: with blue and teal in use the result is red. Six colours for six
// slots leave one over whenever add calls this.
Rgb SlotModel::newColour() const {
    for (const Rgb& c : kSeriesPalette)
        if (std::none_of(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.inUse && s.colour == c; }))
            return c;
    return kSeriesPalette.back();
}

int SlotModel::add(int project, const TemFile& file, int column) {
    if (full()) return 0;
    Slot& s = slots_[count_];
    s.colour = newColour();
    s.inUse = true;
    s.ticked = true;
    s.label = std::string("P").append(std::to_string(project)).append("  ").append(file.names.at(column));
    s.points.days = file.days;
    s.points.temperatures = file.columns.at(column);
    return ++count_;
}

void SlotModel::remove(int k) {
    if (k < 1 || k > count_) return;
    std::rotate(slots_.begin() + (k - 1), slots_.begin() + k, slots_.end());
    slots_.back() = Slot{};
    --count_;
}

void SlotModel::clearAll() {
    for (Slot& s : slots_) s.ticked = false;
}

void SlotModel::deleteAll() {
    slots_ = {};
    count_ = 0;
}

}  // namespace plotmira
