/*
 * Fills the program's water library with a few rows in memory, so no table files are read here.
 * InstallSmallTables first swaps in an empty library, then appends each row through AddRow and
 * sets its fields. AddSplit takes no table and writes straight to the current library, so rows it
 * adds before that swap are lost.
 */
#pragma once
// Small hand-made water tables for the tests, installed in the program context.
#include <initializer_list>
#include <string>
#include <utility>

#include "water/watertables.h"

namespace zortest {

using Pairs = std::initializer_list<std::pair<const char*, float>>;

template <class Row>
Row& AddRow(zor::WaterTable<Row>& table) {
    table.push_back(Row::make(nullptr, false));
    // Refers to the row now held by the table, so the callers' assignments change the stored row.
    return *table.back();
}

inline void AddStar(zor::StarTable& table, const std::string& rating, float base, float value) {
    auto& r = AddRow(table);
    r.Rating = rating;
    r.BaseValue = base;
    r.Value = value;
}

// The cold share is the remainder, so the two always add up to 100: 40 hot for dishwashers stores
// 60 cold.
inline void AddSplit(const std::string& appliance, float hotPercent) {
    auto& r = AddRow(zor::WaterTables().WaterHotwaterSplitTable);
    r.Appliance = appliance;
    r.HotwaterPercent = hotPercent;
    r.ColdwaterPercent = 100 - hotPercent;
}

// Tables with round numbers: taps 9 L/min, showers 9 L/min, dishwasher base 5 + 1 a place setting,
// toilet 6/3 L, leaks slow 20 and fast 100 L/day, hot-water shares of 40 to 70 %.
inline void InstallSmallTables() {
    zor::WaterLibrary& w = zor::WaterTables();
    // Clears rows left by an earlier load or call, which would otherwise stay ahead of these as
    // duplicates.
    w = zor::WaterLibrary{};
    AddStar(w.WaterDishwasherStarTable, "0 star", 5, 1);
    AddStar(w.WaterTapStarTable, "0 star", 0, 9);
    AddStar(w.WaterShowerStarTable, "0 star", 0, 9);
    AddStar(w.WaterClothesWasherStarTable, "0 star", 0, 10);
    auto& toilet = AddRow(w.WaterToiletStarTable);
    toilet.Rating = "0 star";
    toilet.FullFlushValue = 6;
    toilet.HalfFlushValue = 3;
    // Pairs has to be named, since a loop cannot deduce a type from nested braces.
    for (auto [name, capacity] : Pairs{{"Small", 5.f}, {"Medium", 7.f}, {"Large", 9.f}}) {
        auto& r = AddRow(w.WaterClothesWasherCapacityTable);
        r.Description = name;
        r.Capacity = capacity;
    }
    for (auto [name, volume] : Pairs{{"Small", 200.f}, {"Medium", 275.f}, {"Large", 350.f}}) {
        auto& r = AddRow(w.WaterSpaBathVolumeTable);
        r.Description = name;
        r.Volume = volume;
    }
    for (auto [name, rate] : Pairs{{"slow", 20.f}, {"fast", 100.f}}) {
        auto& r = AddRow(w.WaterToiletLeakageTable);
        r.Description = name;
        r.Rate = rate;
    }
    AddSplit("Dishwashers", 40);
    AddSplit("Faucet Flow", 50);
    AddSplit("Sink Filling", 60);
    AddSplit("Clothes Washers", 30);
    AddSplit("Showers", 55);
    AddSplit("Bath Filling", 70);
    // The three rates differ, so a result shows which row it came from.
    for (auto [type, rate] : Pairs{{"bleed", 25.f}, {"no bleed", 20.f}, {"single", 5.f}}) {
        auto& r = AddRow(w.WaterAirConRateTable);
        r.CoolerType = type;
        r.Rate = rate;
    }
}

}  // namespace zortest
