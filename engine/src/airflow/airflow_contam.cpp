// Transport of passive scalars between the zones by the network's flows.
#include "airflow/airflow_contam.h"

#include <cmath>
#include <istream>
#include <memory>
#include <string>

#include "base/enginepaths.h"
#include "base/fortran.h"
#include "state.h"
#include "base/stop.h"

namespace kelvra {

namespace {

// Coeff_con turns volume flows into mass flows with this density and dcdt divides by the zone's
// mass of air found with it, so both must use the same value.
constexpr double kAirDensity = 1.2;
constexpr double kFloor = 1e-30;

[[noreturn]] void stopForAnswers(const EngineState& s, const std::string& what) {
  ListLine l;
  l << "CONTAMINANT INPUT: " << what;
  throw EngineStop(l.str(), "Contaminant input: " + what, s.folder, "could not be read; the simulation was stopped.");
}

template <class T>
T readAnswer(const EngineState& s, std::istream& in, const std::string& what) {
  // A failed extraction, whether the input has ended or a word stands where a number is due, stops
  // the run, so the zero set here never reaches a caller.
  T value{};
  if (!(in >> value)) stopForAnswers(s, "cannot read " + what);
  return value;
}

// A text answer: a quoted string (quotes ' or ") or one word.
std::string readText(const EngineState& s, std::istream& in, const std::string& what) {
  in >> std::ws;
  // The mark that opens the text is also the one that closes it, so a text in double quotes may
  // hold an apostrophe. At the end of the input q matches neither mark, and the word extraction
  // below fails and stops the run.
  const int q = in.peek();
  std::string text;
  if (q == '\'' || q == '"') {
    in.get();
    if (!std::getline(in, text, static_cast<char>(q))) stopForAnswers(s, "cannot read " + what);
  } else if (!(in >> text)) {
    stopForAnswers(s, "cannot read " + what);
  }
  return text;
}

}  // namespace

void init_con(float t, float& w1, float& w2) {
  const double temp = t;
  const double h = (temp - 100.0) / (temp + 273.15);
  const double saturation = 101325.0 * std::exp(h * (13.3185 - h * (1.976 + h * (0.6445 + h * 0.1299))));
  // The absolute value makes the last term 0 up to 20 degrees and twice the excess above it: the
  // factor is 1.0045 at 20 and 1.00486 at 30. At 20 degrees saturation is about 2337 Pa and w
  // about 0.0148.
  const double enhanced = saturation * (1.0045 + 1.8e-05 * (temp - 20.0 + std::fabs(temp - 20.0)));
  const float w = static_cast<float>(0.622 / (101325.0 / enhanced - 1.0));
  w1 = w;
  w2 = w;
}

void input(EngineState& s, std::istream& answers) {
  auto& c = s.airflow.contaminant;
  const int zones = s.zones.nzones;
  s.files.messages.line("Number of scalars): ");
  const int count = readAnswer<int>(s, answers, "the number of scalars");
  // A count of 0 is accepted: the loops over the scalars then read nothing, and contam has no
  // scalar to carry.
  if (count < 0) stopForAnswers(s, "a negative number of scalars");
  c.nscalar = count;
  c.name.resize(1, count);
  c.source.resize(1, limits::kZones, 1, count, 1, 24);
  c.outdoorConc.resize(1, count, 1, 24);
  c.conc.resize(1, limits::kZones, 1, count);
  c.files.clear();
  for (int k = 1; k <= count; ++k) {
    s.files.messages.line("Name of scalar: ");
    c.name(k) = fmtA(readText(s, answers, "the name of a scalar"), 10);
    s.files.messages.line("Hourly contaminant file names: ");
    const std::string name = readText(s, answers, "a file name");
    // The path is tested before the file is created, so a name that leads out of the folder leaves
    // nothing on disk.
    const auto path = outputPathInside(s.folder, name);
    if (!path) stopForAnswers(s, "the file " + name + " lies outside the program folder");
    auto file = std::make_unique<TextFile>();
    if (!file->create(*path)) stopForAnswers(s, "cannot create the file " + name);
    file->line(repeatChar('=', 54));
    // The list owns the open files in the order of the scalars, so scalar k has its file at
    // position k - 1.
    c.files.push_back(std::move(file));
  }
  for (int i = 1; i <= zones; ++i) {
    for (int k = 1; k <= count; ++k) {
      // One factor precedes the 24 values of each zone and scalar. A factor of 2 with an hourly
      // value of 0.5 stores 1.0.
      const double factor = readAnswer<double>(s, answers, "a source factor");
      for (int h = 1; h <= 24; ++h)
        c.source(i, k, h) = static_cast<float>(factor * readAnswer<double>(s, answers, "a source value"));
    }
  }
}

void coeff_con(EngineState& s, int k, int hour) {
  auto& a = s.airflow;
  auto& c = a.contaminant;
  // The matrix and the constant term are shared by the scalars, so the terms of the previous one
  // must be cleared before these are added up.
  c.g.fill(0.0f);
  c.sv.fill(0.0f);
  const double outdoor = c.outdoorConc(k, hour);
  for (int i = 1; i <= s.zones.nzones; ++i) {
    c.g(i, i) = static_cast<float>(c.g(i, i) + kAirDensity * a.flow.mexhaust(i));
    // The constant term is kept with its sign reversed, because dcdt subtracts it: a source of 3
    // enters as -3 and raises the concentration.
    c.sv(i) = static_cast<float>(-static_cast<double>(c.source(i, k, hour)) - kAirDensity * a.flow.msupply(i) * outdoor);
    for (int j = 1; j <= a.open1.nopen(i); ++j) {
      const int far = a.type.oadj(i, j);
      if (far > 0) c.g(i, far) = static_cast<float>(c.g(i, far) + kAirDensity * a.flow.qin(i, j));
      else c.sv(i) = static_cast<float>(c.sv(i) - outdoor * kAirDensity * a.flow.qin(i, j));
      // Outflow removes air at the zone's own concentration, so it lowers the diagonal whatever
      // lies on the far side. The exhaust is added above because extraction is stored as a
      // negative flow.
      c.g(i, i) = static_cast<float>(c.g(i, i) - kAirDensity * a.flow.qout(i, j));
    }
  }
}

// The time goes unused because g and sv stay fixed during an integration. The rates are cleared
// before c is read, so c and d must be different vectors.
void dcdt(const EngineState& s, double, const std::vector<double>& c, std::vector<double>& d) {
  const auto& m = s.airflow.contaminant;
  const int zones = s.zones.nzones;
  d.assign(c.size(), 0.0);
  for (int i = 1; i <= zones; ++i) {
    const double volume = s.zones.zvol(i);
    // A zone without air holds no concentration that could change.
    if (!(volume > 0.0)) continue;
    double sum = 0.0;
    for (int j = 1; j <= zones; ++j) sum += m.g(i, j) * c[static_cast<std::size_t>(j)];
    d[static_cast<std::size_t>(i)] = (sum - m.sv(i)) / (kAirDensity * volume);
  }
}

void rk(const EngineState& s, const std::vector<double>& c0, std::vector<double>& c, double t0, double t1, double dt) {
  c = c0;
  if (!(dt > 0.0)) return;  // no step length, no steps
  // The quotient is cut to a whole number: 0.0666667 with a step of 0.02 gives 3 steps and ends at
  // 0.06. A step longer than the interval leaves c equal to c0.
  const long steps = static_cast<long>((t1 - t0) / dt);
  const std::size_t size = c.size();
  std::vector<double> k1, k2, k3, k4, tmp(size);
  double t = t0;
  for (long step = 0; step < steps; ++step) {
    dcdt(s, t, c, k1);
    for (std::size_t i = 0; i < size; ++i) tmp[i] = c[i] + 0.5 * dt * k1[i];
    dcdt(s, t + 0.5 * dt, tmp, k2);
    for (std::size_t i = 0; i < size; ++i) tmp[i] = c[i] + 0.5 * dt * k2[i];
    dcdt(s, t + 0.5 * dt, tmp, k3);
    for (std::size_t i = 0; i < size; ++i) tmp[i] = c[i] + dt * k3[i];
    dcdt(s, t + dt, tmp, k4);
    for (std::size_t i = 0; i < size; ++i) c[i] += dt / 6.0 * (k1[i] + 2.0 * k2[i] + 2.0 * k3[i] + k4[i]);
    t += dt;
  }
}

void contam(EngineState& s, Vec2<float>& c, int count, int hour) {
  const int zones = s.zones.nzones;
  std::vector<double> start(static_cast<std::size_t>(zones) + 1, 0.0), end;
  for (int k = 1; k <= s.airflow.contaminant.nscalar; ++k) {
    for (int i = 1; i <= zones; ++i) {
      // Written as a negated test so that a not-a-number is also replaced by the floor.
      if (!(c(i, k) > kFloor)) c(i, k) = static_cast<float>(kFloor);
      start[static_cast<std::size_t>(i)] = c(i, k);
    }
    // Must come before rk, whose rates read the g and sv of this scalar.
    coeff_con(s, k, hour);
    rk(s, start, end, 0.0, 0.0666667 * count, s.mixc.rungeK);
    for (int i = 1; i <= zones; ++i) c(i, k) = static_cast<float>(end[static_cast<std::size_t>(i)]);
  }
}

}  // namespace kelvra
