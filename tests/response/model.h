#pragma once
// A small building filled straight into the engine state, as the deck reader would leave it,
// with "tape52" open in a temporary folder.
#include <string>
#include <utility>
#include <vector>

#include "state.h"
#include "tempdir.h"

class Model {
  // Declared before the state, so that the folder outlives the files the state holds open in it.
  zortest::TempDir dir_;

 public:
  Model();
  ~Model();
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;

  kelvra::EngineState s;

  // A material; fixed resistance unless perMetre.
  void material(int m, float mcap, float mres, bool perMetre = true);
  // A construction from (material, thickness in mm) pairs, outside first.
  void construction(int c, const std::vector<std::pair<int, float>>& layers);
  void zone(int z, const std::string& name, float volume, const std::string& type = "Normal");
  // An element card of zone z; returns its position in the zone's table.
  int element(int z, int c, float area, float absi = 0.5f, float shgf = 0.0f, int adjz = 0);
  int roofPath(float azim, float slope);

  // The zone model set-up and every response phase in the driver's order; false when one failed.
  bool run();
  std::vector<std::string> messages() const { return s.files.messages.lines(); }
};
