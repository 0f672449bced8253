// The scalar transport routines carried by the network's flows.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "airflow/airflow_contam.h"
#include "state.h"
#include "base/stop.h"
#include "tempdir.h"

namespace {

using kelvra::EngineState;
namespace fs = std::filesystem;
constexpr int kZones = kelvra::limits::kZones;

// Two zones: zone 1 takes in q of outdoor air through opening 1 and passes q to zone 2 through
// opening 2; zone 2 takes it in and lets it out to outdoors through its opening 2.
constexpr float kQ = 0.02f;
void twoZones(EngineState& s, int scalars = 1) {
  s.sizeForDeck();
  s.zones.nzones = 2;
  s.zones.zvol(1) = 30.0f;
  s.zones.zvol(2) = 50.0f;
  auto& a = s.airflow;
  a.open1.nopen(1) = 2;
  a.type.oadj(1, 1) = 0;
  a.flow.qin(1, 1) = kQ;
  a.type.oadj(1, 2) = 2;
  a.flow.qout(1, 2) = kQ;
  a.open1.nopen(2) = 2;
  a.type.oadj(2, 1) = 1;
  a.flow.qin(2, 1) = kQ;
  a.type.oadj(2, 2) = 0;
  a.flow.qout(2, 2) = kQ;
  auto& c = a.contaminant;
  c.nscalar = scalars;
  c.source.resize(1, kZones, 1, scalars, 1, 24);
  c.outdoorConc.resize(1, scalars, 1, 24);
}

TEST(Contaminant, SaturationHumidityRatio) {
  struct Row {
    float t;
    double w;  // kg/kg at 101.325 kPa, from standard psychrometric tables
  };
  for (const Row& r : {Row{0.0f, 0.003789}, Row{20.0f, 0.014758}, Row{30.0f, 0.027329}}) {
    float w1 = -1.0f, w2 = -2.0f;
    kelvra::init_con(r.t, w1, w2);
    EXPECT_NEAR(w1, r.w, 0.01 * r.w) << r.t;
    EXPECT_EQ(w1, w2);
  }
}

TEST(Contaminant, TransportTermsFromFlowsSourcesAndMechanicalVentilation) {
  EngineState s("/tmp");
  twoZones(s);
  auto& c = s.airflow.contaminant;
  s.airflow.flow.msupply(2) = 0.01f;
  s.airflow.flow.mexhaust(2) = -0.01f;
  c.source(1, 1, 5) = 3.0f;
  c.outdoorConc(1, 5) = 0.5f;
  kelvra::coeff_con(s, 1, 5);
  EXPECT_FLOAT_EQ(c.g(1, 1), -1.2f * kQ);
  EXPECT_FLOAT_EQ(c.g(1, 2), 0.0f);
  EXPECT_FLOAT_EQ(c.g(2, 1), 1.2f * kQ);
  EXPECT_FLOAT_EQ(c.g(2, 2), 1.2f * -0.01f - 1.2f * kQ);
  EXPECT_FLOAT_EQ(c.sv(1), -3.0f - 0.5f * 1.2f * kQ);
  EXPECT_FLOAT_EQ(c.sv(2), -1.2f * 0.01f * 0.5f);
}

TEST(Contaminant, RungeKuttaFollowsTheExponentialDecay) {
  EngineState s("/tmp");
  twoZones(s);
  kelvra::coeff_con(s, 1, 1);
  // Zone 1 is flushed by clean air: c1 = exp(-k1 t), k1 = q / V1; zone 2 receives its air and is
  // flushed in turn: c2 = k2 / (k2 - k1) (exp(-k1 t) - exp(-k2 t)), k2 = q / V2, for c2(0) = 0.
  std::vector<double> c0 = {0.0, 1.0, 0.0}, c;
  const double t1 = 600.0;
  kelvra::rk(s, c0, c, 0.0, t1, 10.0);
  const double k1 = kQ / 30.0, k2 = kQ / 50.0;
  const double c1 = std::exp(-k1 * t1);
  const double c2 = k2 / (k2 - k1) * (std::exp(-k1 * t1) - std::exp(-k2 * t1));
  EXPECT_NEAR(c[1], c1, 1e-7);
  EXPECT_NEAR(c[2], c2, 1e-7);
  // A step length that is not positive takes no step.
  kelvra::rk(s, c0, c, 0.0, t1, 0.0);
  EXPECT_EQ(c, c0);
}

TEST(Contaminant, ZoneWithoutVolumeDoesNotChange) {
  EngineState s("/tmp");
  twoZones(s);
  s.zones.zvol(2) = 0.0f;
  kelvra::coeff_con(s, 1, 1);
  std::vector<double> d;
  kelvra::dcdt(s, 0.0, {0.0, 2.0, 1.0}, d);
  EXPECT_DOUBLE_EQ(d[1], -static_cast<double>(1.2f * kQ) * 2.0 / (1.2 * 30.0));
  EXPECT_EQ(d[2], 0.0);
}

TEST(Contaminant, DriverBoundsConcentrationsAndIntegratesEachScalar) {
  EngineState s("/tmp");
  twoZones(s, 2);
  s.mixc.rungeK = 0.01f;
  auto& c = s.airflow.contaminant;
  // Scalar 2 has a source in zone 1 and clean outdoor air.
  c.source(1, 2, 3) = 1.2f;
  kelvra::Vec2<float> conc(1, kZones, 1, 2);
  conc(1, 1) = -4.0f;  // below the floor
  conc(2, 1) = 0.0f;
  conc(1, 2) = 0.0f;
  conc(2, 2) = 0.0f;
  kelvra::contam(s, conc, 15, 3);  // integrates to 0.0666667 x 15 = 1.0000005
  EXPECT_NEAR(conc(1, 1), 1e-30, 1e-32);
  EXPECT_GT(conc(2, 1), 0.0f);
  // With a source S in V1: dc/dt = S / (1.2 V1) at first.
  EXPECT_NEAR(conc(1, 2), 1.2 / (1.2 * 30.0) * 1.0, 1e-3 * 1.2 / 36.0);
}

TEST(Contaminant, InputReadsScalarsFilesAndScaledSources) {
  zortest::TempDir t;
  EngineState s(t.path());
  s.sizeForDeck();
  s.zones.nzones = 2;
  std::ostringstream answers;
  answers << "2\n'CO2' co2.txt\nhumidity 'moist.txt'\n";
  for (int zone = 1; zone <= 2; ++zone)
    for (int k = 1; k <= 2; ++k) {
      answers << 0.5 * k;
      for (int h = 1; h <= 24; ++h) answers << ' ' << zone * 100 + h;
      answers << '\n';
    }
  std::istringstream in(answers.str());
  kelvra::input(s, in);
  const auto& c = s.airflow.contaminant;
  EXPECT_EQ(c.nscalar, 2);
  EXPECT_EQ(c.name(1), "CO2       ");
  EXPECT_EQ(c.name(2), "humidity  ");
  EXPECT_FLOAT_EQ(c.source(1, 1, 1), 0.5f * 101);
  EXPECT_FLOAT_EQ(c.source(2, 2, 24), 1.0f * 224);
  const std::vector<std::string> prompts = {"Number of scalars): ", "Name of scalar: ", "Hourly contaminant file names: ",
                                            "Name of scalar: ", "Hourly contaminant file names: "};
  EXPECT_EQ(s.files.messages.lines(), prompts);
  ASSERT_EQ(c.files.size(), 2u);
  s.airflow.contaminant.files.clear();  // closes them
  std::ifstream co2(t.path() + "co2.txt");
  std::string line;
  std::getline(co2, line);
  EXPECT_EQ(line, std::string(54, '='));
  EXPECT_TRUE(fs::exists(t.path() + "moist.txt"));
}

TEST(Contaminant, InputStopsOnBadAnswersAndFilesOutsideTheFolder) {
  zortest::TempDir t;
  for (const char* answers : {"x\n", "1\nCO2 ../outside.txt\n", "1\nCO2 co2.txt\n1.0 2 3\n"}) {
    EngineState s(t.path());
    s.sizeForDeck();
    std::istringstream in(answers);
    EXPECT_THROW(kelvra::input(s, in), kelvra::EngineStop) << answers;
  }
  EXPECT_FALSE(fs::exists(fs::path(t.path()).parent_path().parent_path() / "outside.txt"));
}

}  // namespace
