/*
 * Turns the temperatures and energies of each simulation step into the printed report, the hourly
 * files and the annual figures. The entry point scribe runs one stage per call, chosen by
 * psa.mode: start, zone step, end of day, end of month or end of run. The day and month stages
 * print their energy totals, add them to the next longer span and then clear them, so a day has to
 * be closed before its month and the last month before the run. Temperature sums and counts live
 * in s.psb, where index 0 is the outdoor air; energies and peaks live in s.sysb.
 */
#include "results/results.h"

#include <cmath>
#include <vector>

#include "base/fortran.h"
#include "base/stop.h"

namespace kelvra {

// Works on the value as a scaled whole number and splits it into digits. For 21.25 with one
// decimal, x is 212.5 and n is 213, so whole is 21 and frac is 3; in a field of 8 this appends
// four blanks and "21.3".
void appendFixed(std::string& out, float value, int width, int decimals) {
  static constexpr double kScale[3] = {1.0, 10.0, 100.0};
  // The decimals index kScale, so a count outside 0 to 2 has to leave before the table is read.
  if (decimals < 0 || decimals > 2 || width <= 0 || width > 30) {
    out += fmtF(value, width, decimals);
    return;
  }
  // A float times 1, 10 or 100 is exact in double, and below 2^20 adding a half is exact too, so
  // this rounds half away from zero on the exact binary value as the general formatter does.
  const double x = static_cast<double>(value) * kScale[decimals];
  // Written as a negated comparison so that NaN, which fails every comparison, also takes the
  // general formatter. The limit applies to the scaled value: with one decimal, figures from
  // 104857.6 upwards go that way.
  if (!(std::fabs(x) < 1048576.0)) {
    out += fmtF(value, width, decimals);
    return;
  }
  // The sign is set aside before rounding, so that -2.5 and 2.5 round to the same digits.
  const auto n = static_cast<long>(std::floor(std::fabs(x) + 0.5));
  const long scale = static_cast<long>(kScale[decimals]);
  const long whole = n / scale, frac = n % scale;
  char text[32];
  int len = 0;
  // The sign depends on the rounded number as well: -0.04 with one decimal gives n = 0 and prints
  // "0.0", not "-0.0".
  if (value < 0.0f && n != 0) text[len++] = '-';
  char digits[16];
  int nd = 0;
  long w = whole;
  // The digits come out lowest first and are copied back in reverse. The loop runs at least once,
  // so a whole part of zero still yields one digit.
  do {
    digits[nd++] = static_cast<char>('0' + w % 10);
    w /= 10;
  } while (w > 0);
  // Remembers where the digits begin, so that dropping the leading zero below keeps the minus
  // sign.
  const int signLen = len;
  while (nd > 0) text[len++] = digits[--nd];
  text[len++] = '.';
  if (decimals == 2) {
    text[len++] = static_cast<char>('0' + frac / 10);
    text[len++] = static_cast<char>('0' + frac % 10);
  } else if (decimals == 1) {
    text[len++] = static_cast<char>('0' + frac);
  }
  // In a field of 3, -0.5 is first built as "-0.5" with four characters and becomes "-.5".
  if (len > width && whole == 0) {
    // Drop the leading zero before the point when it alone would not fit.
    for (int i = signLen; i + 1 < len; ++i) text[i] = text[i + 1];
    --len;
  }
  // A number that is still too wide fills the field with asterisks, which keeps the columns after
  // it in place.
  if (len > width) {
    out.append(static_cast<std::size_t>(width), '*');
    return;
  }
  out.append(static_cast<std::size_t>(width - len), ' ');
  out.append(text, static_cast<std::size_t>(len));
}

// The subtracted constant lies just below 6, so a temperature on a bin edge falls in the upper bin
// in spite of rounding: 12.0 gives 6.000001 / 3 and bin 2, 15.0 gives bin 3. Bins 2 to 7 are 3
// degrees wide; the two ends are open and are settled by the tests before the division.
int distributionBin(float t) {
  if (t < 12.0f) return 1;
  if (t >= 30.0f) return 8;
  return static_cast<int>((static_cast<double>(t) - 5.999999) / 3.0);
}

// Hour h is covered by step h + 1, hence the shift by one. A request for 8 to 17 takes steps 9 to
// 18. One that passes midnight, such as 22 to 6, takes steps 23 and later together with steps 1 to
// 7. Equal hours also use the second form and take in every step.
bool requestHasStep(int first, int last, int step) {
  if (first < last) return first + 1 <= step && step <= last + 1;
  return step >= first + 1 || step <= last + 1;
}

// Hour 7 gives "0700". An hour outside 0 to 24 gives four asterisks, so the label keeps its width.
std::string hourLabel(int hour) {
  if (hour == 24) hour = 0;
  if (hour < 0 || hour > 23) return "****";
  std::string t = "0000";
  t[0] = static_cast<char>('0' + hour / 10);
  t[1] = static_cast<char>('0' + hour % 10);
  return t;
}

namespace {

// The rating program reads every annual figure as a number: one that is not finite or does not
// fit its field stops the run instead of reaching the results file as asterisks or "NaN".
std::string annualFigure(const EngineState& s, float value, int width, int decimals, const std::string& quantity) {
  std::string text = fmtF(value, width, decimals);
  // Both tests are needed: a finite figure can be too wide for its field, and one that is not
  // finite is caught whatever text the formatter made of it.
  if (!std::isfinite(value) || text.find('*') != std::string::npos) {
    const std::string what = std::isfinite(value) ? "does not fit its field" : "is not a finite number";
    ListLine l;
    l << "ANNUAL RESULT " << quantity << " " << what << ": " << text;
    throw EngineStop(l.str(), "The annual result " + quantity + " " + what + ": " + text, s.deckPath,
                     "could not be simulated; the simulation was stopped.");
  }
  return text;
}

// No value that is not finite is written into the hourly files.
void requireFinite(const EngineState& s, float value, const std::string& quantity, int zone) {
  if (std::isfinite(value)) return;
  const std::string date = fmtI(s.tim.tday, 2) + "." + fmtI(s.tim.tmonth, 2);
  const std::string name = s.names.zoneName(zone);
  ListLine l;
  l << quantity << " IS NOT A FINITE NUMBER: ZONE" << zone << " " << name << " DAY " << date;
  throw EngineStop(l.str(),
                   "The " + quantity + " of zone " + std::to_string(zone) + " (" + name +
                       ") is not a finite number on day " + date,
                   s.deckPath, "could not be simulated; the simulation was stopped.");
}

// Months count from 1. An invalid number gives three blanks, the width of a name, instead of
// reading outside the table.
const char* monthName(int m) { return (m >= 1 && m <= 12) ? kMonthNames[m - 1] : "   "; }

int stepsPerDay(const EngineState& s) { return 24 * s.time.nstep; }

// Books one temperature under its index, 0 for outdoors or the zone number. The first value of a
// day sets both high and low, so no starting extremes are needed; modeDay clears daySet to make
// the next day begin afresh.
void account(Psb& w, int index, float t, int step, int n) {
  w.monthSum(index) += static_cast<double>(t);
  if (!w.daySet(index)) {
    w.daySet(index) = 1;
    w.dayHigh(index) = w.dayLow(index) = t;
  } else {
    if (t > w.dayHigh(index)) w.dayHigh(index) = t;
    if (t < w.dayLow(index)) w.dayLow(index) = t;
  }
  // Kept for the whole day because modeDay writes the hourly rows only once the day is over.
  w.dayTemps(step, index) = t;
  // The day's range is added on the last step, after high and low have taken in that step's value.
  // A day between 18.0 and 24.5 adds 6.5 to the month. If the last step is not booked, the day
  // adds no range.
  if (step == n)
    w.monthRange(index) += static_cast<double>(w.dayHigh(index)) - static_cast<double>(w.dayLow(index));
}

// Clears the working sums of the writer and puts the headings on the hourly files. The energy
// totals in s.sysb are not touched here.
void modeStart(EngineState& s) {
  Psb& w = s.psb;
  w.monthSum.fill(0.0);
  w.periodSum.fill(0.0);
  w.monthRange.fill(0.0);
  w.periodRange.fill(0.0);
  w.daySet.fill(0);
  w.monthCount.fill(0);
  w.periodCount.fill(0);
  w.monthTempSum.fill(0.0);
  w.periodTempSum.fill(0.0);
  // The month counter starts at 1 while the day counter starts at 0; modeDay and modeMonth raise
  // them before doing anything else.
  w.daysEnded = 0;
  w.monthsEnded = 1;
  w.periodDays = 0;

  TextFile& tem = s.files.temperatures;
  tem.line(" Total number of zones = " + fmtI(s.prin2.ntempz, 3));
  tem.emptyLine();
  // The column widths match the rows of modeDay: 15 characters for the date and hour, 8 for
  // outdoors and 16 for each zone. Change the two together.
  std::string head = " Month Day Hour Outdoor";
  for (int i = 1; i <= s.prin2.ntempz; ++i) head += std::string(" ") + fmtA(s.names.zoneName(s.prin2.tempz(i)), 15);
  tem.line(head);

  if (s.sysa.hvac && s.files.loads.isOpen()) {
    TextFile& ld = s.files.loads;
    ld.line(fmtA(s.ch.jobName, 36));
    ld.line(" Total number of conditioned zones = " + fmtI(s.sysa.ncondz, 3));
    ld.emptyLine();
    // The second heading line starts with 15 blanks to clear the date and hour. Each zone then
    // takes 27 characters, the width of its three 9-character figures in the rows of modeDay.
    std::string h1 = " Month Day Hour", h2 = blanks(15);
    for (int i = 1; i <= s.sysa.ncondz; ++i) {
      h1 += blanks(5) + "----" + fmtA(s.names.zoneName(s.sysa.condz(i)), 15) + "---";
      h2 += "     Heat    CoolS    CoolL";
    }
    ld.line(h1);
    ld.line(h2);
  }
}

// Called once per zone and step. The call for zone 1 also books what the zones share, so it has to
// happen exactly once in each step.
void modeStep(EngineState& s, int z) {
  Psb& w = s.psb;
  const int step = s.psa.step, n = stepsPerDay(s);
  if (z == 1) {
    account(w, 0, s.psa.tout(step), step, n);
    // The loads of all conditioned zones are copied during the call for zone 1, so they must be
    // final for this step before that call.
    for (int i = 1; i <= s.sysa.ncondz; ++i) {
      const int c = s.sysa.condz(i);
      w.stepHeat(step, c) = s.sysb.hourHeat(c);
      w.stepSens(step, c) = s.sysb.hourSens(c);
      w.stepLat(step, c) = s.sysb.hourLat(c);
    }
  }
  const float t = s.psa.tzone(z);
  account(w, z, t, step, n);
  // A zone may appear in several requests, and each keeps its own counts and sum. Count and sum
  // grow together, which lets distributionTable divide one by the other.
  for (int r = 1; r <= s.prin2.ndist; ++r) {
    if (s.prin2.distZone(r) != z || !requestHasStep(s.prin2.distFirst(r), s.prin2.distLast(r), step)) continue;
    ++w.monthCount(distributionBin(t), r);
    w.monthTempSum(r) += static_cast<double>(t);
  }
}

// Prints the day's energies and the peaks of set 1. It must run before modeDay clears them.
void daySection(EngineState& s) {
  TextFile& rep = s.files.report;
  const Sysa& a = s.sysa;
  const Sysb& p = s.sysb;
  rep.emptyLine();
  rep.emptyLine();
  rep.line(blanks(10) + monthName(s.tim.tmonth) + " " + fmtI(s.tim.year, 4) + blanks(5) + "DAY" + fmtI(s.tim.tday, 3));
  rep.line(" ");
  for (int i = 1; i <= a.ncondz; ++i) {
    const int z = a.condz(i);
    if (a.heated(z)) rep.line(" DAY HEATING ENERGY (MJ): " + fmtA(s.names.zoneName(z), 15) + " " + fmtF(p.dayHeat(z), 9, 1));
  }
  rep.line(" ");
  for (int i = 1; i <= a.ncondz; ++i) {
    const int z = a.condz(i);
    if (a.heated(z))
      rep.line(" PEAK HEATING DEMAND (kW): " + fmtA(s.names.zoneName(z), 15) + " " + fmtF(p.peakHeat(1, z), 9, 1));
  }
  rep.line(" ");
  for (int i = 1; i <= a.ncondz; ++i) {
    const int z = a.condz(i);
    if (!a.cooled(z)) continue;
    const std::string name = fmtA(s.names.zoneName(z), 15);
    rep.line(" DAY SENSIBLE COOLING ENERGY (MJ): " + name + " " + fmtF(p.daySens(z), 9, 1));
    rep.line(std::string(" ") + "  DAY LATENT COOLING ENERGY (MJ): " + name + " " + fmtF(p.dayLat(z), 9, 1));
  }
  rep.line(" ");
  for (int i = 1; i <= a.ncondz; ++i) {
    const int z = a.condz(i);
    if (!a.cooled(z)) continue;
    const std::string name = fmtA(s.names.zoneName(z), 15);
    rep.line(" PEAK SENSIBLE COOLING DEMAND (kW): " + name + fmtF(p.peakSens(1, z), 9, 1));
    rep.line(std::string(" ") + "  PEAK LATENT COOLING DEMAND (kW): " + name + fmtF(p.peakLat(1, z), 9, 1));
  }
}

void modeDay(EngineState& s) {
  Psb& w = s.psb;
  ++w.daysEnded;
  // Makes the first step of the next day set a new high and low.
  w.daySet.fill(0);
  const int ns = s.time.nstep;
  const bool hvac = s.sysa.hvac && s.files.loads.isOpen();
  std::string row;
  row.reserve(64 + 16 * static_cast<std::size_t>(s.prin2.ntempz + 2));
  for (int h = 0; h <= 23; ++h) {
    // Each row shows the last step of its hour, not an hourly mean. With 4 steps per hour, hour 0
    // reads step 4 and hour 23 reads step 96.
    const int step = ns * (h + 1);
    std::string lead = "    " + fmtI(s.tim.tmonth, 2) + "  " + fmtI(s.tim.tday, 2) + "   " + fmtI(h, 2);
    // A switch of 0 writes the temperatures alone and 1 adds two weather columns; with other
    // values the temperature file gets no rows.
    if (s.wshum.wshum == 0 || s.wshum.wshum == 1) {
      row = lead;
      appendFixed(row, w.dayTemps(step, 0), 8, 1);
      for (int i = 1; i <= s.prin2.ntempz; ++i) appendFixed(row, w.dayTemps(step, s.prin2.tempz(i)), 16, 1);
      if (s.wshum.wshum == 1) {
        appendFixed(row, s.clim.wspd(step), 16, 1);
        appendFixed(row, s.clim.moist(step), 16, 1);
      }
      s.files.temperatures.line(row);
    }
    if (hvac) {
      row = lead;
      for (int i = 1; i <= s.sysa.ncondz; ++i) {
        const int c = s.sysa.condz(i);
        // One NaN or infinite term makes the sum non-finite, so a single test covers the usual
        // case. The separate checks then find which load to name. Finite loads whose sum overflows
        // pass all three and are written.
        if (!std::isfinite(w.stepHeat(step, c) + w.stepSens(step, c) + w.stepLat(step, c))) {
          requireFinite(s, w.stepHeat(step, c), "heating load", c);
          requireFinite(s, w.stepSens(step, c), "sensible cooling load", c);
          requireFinite(s, w.stepLat(step, c), "latent cooling load", c);
        }
        appendFixed(row, w.stepHeat(step, c), 9, 1);
        appendFixed(row, w.stepSens(step, c), 9, 1);
        appendFixed(row, w.stepLat(step, c), 9, 1);
      }
      s.files.loads.line(row);
    }
  }
  if (s.sysa.hvac) daySection(s);
  Sysb& p = s.sysb;
  // Day energies move into the month and restart at zero. The day peaks are maxima, so they are
  // reset without being added to anything.
  for (int i = 1; i <= s.sysa.ncondz; ++i) {
    const int z = s.sysa.condz(i);
    if (s.sysa.heated(z)) {
      p.monthHeat(z) += p.dayHeat(z);
      p.dayHeat(z) = 0.0f;
      p.peakHeat(1, z) = 0.0f;
    }
    if (s.sysa.cooled(z)) {
      p.monthSens(z) += p.daySens(z);
      p.monthLat(z) += p.dayLat(z);
      p.daySens(z) = p.dayLat(z) = 0.0f;
      p.peakSens(1, z) = p.peakLat(1, z) = 0.0f;
    }
  }
}

// Prints mean temperatures and mean daily ranges, outdoors first and then the zones. The days
// passed in must be the number of days booked in the sums, or both means are off.
void meanTable(EngineState& s, const std::string& heading, int underline, const Vec1<double>& sums,
               const Vec1<double>& ranges, int days) {
  TextFile& rep = s.files.report;
  rep.emptyLine();
  rep.line(" " + heading);
  rep.line(std::string(" ") + repeatChar('-', underline));
  rep.emptyLine();
  std::string names = blanks(8) + "EXTERNAL" + " ";
  for (int z = 1; z <= s.zones.nzones; ++z) names += fmtA(s.names.zoneName(z), 15) + " ";
  rep.line(names);
  // Temperatures were summed per step and ranges once per day, so they need different divisors. At
  // one step per hour, 31 days give 744 for the temperatures and 31 for the ranges.
  const double steps = static_cast<double>(days) * 24.0 * s.time.nstep;
  std::string temp = " TEMP " + blanks(3), range = " RANGE" + blanks(3);
  for (int z = 0; z <= s.zones.nzones; ++z) {
    temp += fmtF(sums(z) / steps, 5, 1) + blanks(4);
    range += fmtF(ranges(z) / static_cast<double>(days), 5, 1) + blanks(4);
  }
  rep.line(temp);
  rep.line(range);
}

// Serves the month and the whole period alike: the caller passes the matching energy sums, and
// peakSet picks the peaks, 2 for the month and 3 for the period.
void energyTable(EngineState& s, const Vec1<float>& heat, const Vec1<float>& sens, const Vec1<float>& lat,
                 int peakSet, const std::string& peakHeading) {
  TextFile& rep = s.files.report;
  const Sysa& a = s.sysa;
  const Sysb& p = s.sysb;
  rep.line(" ");
  for (int i = 1; i <= a.ncondz; ++i) {
    const int z = a.condz(i);
    if (a.heated(z)) rep.line(" HEATING ENERGY (MJ): " + fmtA(s.names.zoneName(z), 15) + blanks(5) + fmtF(heat(z), 9, 1));
  }
  rep.line(" ");
  for (int i = 1; i <= a.ncondz; ++i) {
    const int z = a.condz(i);
    if (a.heated(z)) rep.line(" " + peakHeading + fmtA(s.names.zoneName(z), 15) + fmtF(p.peakHeat(peakSet, z), 9, 1));
  }
  rep.line(" ");
  for (int i = 1; i <= a.ncondz; ++i) {
    const int z = a.condz(i);
    if (!a.cooled(z)) continue;
    const std::string name = fmtA(s.names.zoneName(z), 15);
    rep.line(" SENSIBLE COOLING ENERGY (MJ): " + name + blanks(5) + fmtF(sens(z), 9, 1));
    rep.line(std::string(" ") + "  LATENT COOLING ENERGY (MJ): " + name + blanks(5) + fmtF(lat(z), 9, 1));
  }
  rep.line(" ");
  for (int i = 1; i <= a.ncondz; ++i) {
    const int z = a.condz(i);
    if (!a.cooled(z)) continue;
    const std::string name = fmtA(s.names.zoneName(z), 15);
    rep.line(" PEAK SENSIBLE COOLING DEMAND (kW): " + name + fmtF(p.peakSens(peakSet, z), 9, 1));
    rep.line(std::string(" ") + "  PEAK LATENT COOLING DEMAND (kW): " + name + fmtF(p.peakLat(peakSet, z), 9, 1));
  }
}

// Prints the counts and percentages of every request, then the mean temperatures in a second pass
// over the same requests. A request without any counted step prints zeros instead of dividing by
// zero.
void distributionTable(EngineState& s, const std::string& title, int underline, const Vec2<int>& counts,
                       const Vec1<double>& sums) {
  TextFile& rep = s.files.report;
  rep.emptyLine();
  rep.emptyLine();
  rep.line(blanks(18) + title);
  rep.line(blanks(18) + repeatChar('-', underline));
  rep.emptyLine();
  rep.line(blanks(36) + "TEMP (DEG C)");
  rep.line(blanks(18) + "  <12  12-15 15-18 18-21 21-24 24-27 27-30  >30    TOTAL");
  rep.line(blanks(20) + repeatChar('-', 45) + blanks(4) + "-----");
  rep.emptyLine();
  for (int r = 1; r <= s.prin2.ndist; ++r) {
    const std::string label =
        std::string(" ") + fmtA(s.names.zoneName(s.prin2.distZone(r)), 15) + " (" + hourLabel(s.prin2.distFirst(r)) + "-" + hourLabel(s.prin2.distLast(r)) + ")";
    int total = 0;
    for (int b = 1; b <= 8; ++b) total += counts(b, r);
    rep.line(label);
    std::string occ = " No. of occurrences" + fmtI(counts(1, r), 4);
    for (int b = 2; b <= 8; ++b) occ += fmtI(counts(b, r), 6);
    occ += fmtI(total, 9);
    rep.line(occ);
    // The share of each bin is taken from the request's own total: 62 of 744 steps print as 8.3.
    std::string pct = blanks(9) + "%" + blanks(7);
    for (int b = 1; b <= 8; ++b)
      pct += fmtF(total < 1 ? 0.0 : 100.0 * counts(b, r) / static_cast<double>(total), 6, 1);
    pct += fmtF(total < 1 ? 0.0 : 100.0, 9, 1);
    rep.line(pct);
    rep.emptyLine();
  }
  rep.emptyLine();
  rep.line(blanks(18) + "MEAN TEMPERATURES OVER STATED HOURS");
  rep.emptyLine();
  for (int r = 1; r <= s.prin2.ndist; ++r) {
    int total = 0;
    for (int b = 1; b <= 8; ++b) total += counts(b, r);
    rep.line(blanks(21) + fmtA(s.names.zoneName(s.prin2.distZone(r)), 15) + " (" + hourLabel(s.prin2.distFirst(r)) + "-" +
             hourLabel(s.prin2.distLast(r)) + ")" + fmtF(total < 1 ? 0.0 : sums(r) / total, 11, 1));
  }
}

// Prints the month, adds it to the period and clears it, in that order. The month energies are
// complete only after modeDay has closed the last day.
void modeMonth(EngineState& s) {
  Psb& w = s.psb;
  ++w.monthsEnded;
  const std::string mon = monthName(s.tim.tmonth);
  s.files.messages.line(std::string(" CALCULATIONS COMPLETED FOR ") + mon);
  TextFile& rep = s.files.report;
  rep.emptyLine();
  rep.emptyLine();
  rep.line(" MONTHLY SUMMARY");
  rep.line(std::string(" ") + repeatChar('-', 15));
  const int days = s.psa.daysInMonth;
  meanTable(s, "MEAN TEMPERATURE AND MEAN OF DAILY TEMPERATURE RANGES FOR " + mon + " " + fmtI(s.tim.year, 4), 66,
            w.monthSum, w.monthRange, days);
  Sysb& p = s.sysb;
  if (s.sysa.hvac) energyTable(s, p.monthHeat, p.monthSens, p.monthLat, 2, "PEAK HEATING DEMAND (kW):");
  // Period energies build up from closed months, so a month that does not reach this stage is
  // missing from the annual figures.
  for (int i = 1; i <= s.sysa.ncondz; ++i) {
    const int z = s.sysa.condz(i);
    p.yearHeat(z) += p.monthHeat(z);
    p.yearSens(z) += p.monthSens(z);
    p.yearLat(z) += p.monthLat(z);
  }
  if (s.prin2.ndist > 0) {
    for (int r = 1; r <= s.prin2.ndist; ++r) {
      for (int b = 1; b <= 8; ++b) w.periodCount(b, r) += w.monthCount(b, r);
      w.periodTempSum(r) += w.monthTempSum(r);
    }
    distributionTable(s, "MONTH TEMPERATURE DISTRIBUTION FOR " + mon + " " + fmtI(s.tim.year, 4), 43, w.monthCount,
                      w.monthTempSum);
  }
  // Starts at 0 so that the outdoor sums are carried over together with the zones.
  for (int z = 0; z <= s.zones.nzones; ++z) {
    w.periodSum(z) += w.monthSum(z);
    w.periodRange(z) += w.monthRange(z);
  }
  w.periodDays += days;
  w.monthSum.fill(0.0);
  w.monthRange.fill(0.0);
  w.monthCount.fill(0);
  w.monthTempSum.fill(0.0);
  w.daySet.fill(0);
  // Only the month set of peaks is reset. Set 3 has to survive until modeEnd prints it.
  for (int i = 1; i <= s.sysa.ncondz; ++i) {
    const int z = s.sysa.condz(i);
    p.monthHeat(z) = p.monthSens(z) = p.monthLat(z) = 0.0f;
    p.peakHeat(2, z) = p.peakSens(2, z) = p.peakLat(2, z) = 0.0f;
  }
}

// Prints the period tables, then writes the annual figures. One year serves both dates in the
// heading, and the day count comes from the months closed by modeMonth.
void modeEnd(EngineState& s) {
  Psb& w = s.psb;
  TextFile& rep = s.files.report;
  const int year = s.tim.year;
  rep.emptyLine();
  rep.emptyLine();
  rep.line(" SUMMARY FOR ENTIRE PERIOD OF CALCULATION" + blanks(2) + fmtI(s.dates.firstDay, 2) + "." +
           fmtI(s.dates.firstMonth, 2) + "." + fmtI(year, 4) + " TO " + fmtI(s.dates.day, 2) + "." +
           fmtI(s.dates.month, 2) + "." + fmtI(year, 4) + blanks(3) + "(" + fmtI(w.periodDays, 4) + " DAYS)");
  rep.line(std::string(" ") + repeatChar('-', 40));
  meanTable(s, "MEAN TEMPERATURE AND MEAN OF DAILY TEMPERATURE RANGES", 53, w.periodSum, w.periodRange, w.periodDays);
  Sysb& p = s.sysb;
  if (s.sysa.hvac) energyTable(s, p.yearHeat, p.yearSens, p.yearLat, 3, "PEAK HEATING DEMAND (kW): ");
  if (s.prin2.ndist > 0) distributionTable(s, "OVERALL TEMPERATURE DISTRIBUTION", 32, w.periodCount, w.periodTempSum);
  if (s.common.reportSwitch(3) >= 2) {
    rep.emptyLine();
    rep.emptyLine();
    rep.line(blanks(15) + "PROGRAM TERMINATED NORMALLY");
  }

  // Building totals are summed in double and narrowed once at the end. The demand totals add each
  // zone's own peak; these may fall at different times, so the sum can exceed the highest
  // simultaneous demand.
  double h = 0.0, sc = 0.0, l = 0.0, ph = 0.0, ps = 0.0, pl = 0.0;
  for (int i = 1; i <= s.sysa.ncondz; ++i) {
    const int z = s.sysa.condz(i);
    h += static_cast<double>(p.yearHeat(z));
    sc += static_cast<double>(p.yearSens(z));
    l += static_cast<double>(p.yearLat(z));
    ph += static_cast<double>(p.peakHeat(3, z));
    ps += static_cast<double>(p.peakSens(3, z));
    pl += static_cast<double>(p.peakLat(3, z));
  }
  // Ceiling fan energy counts as sensible cooling from here on, so it is also part of the cooling
  // and total figures per area.
  sc += static_cast<double>(s.ceilingfans.fanenergy);
  const float H = static_cast<float>(h), S = static_cast<float>(sc), L = static_cast<float>(l);
  // The order of the six figures is the order of the lines in the file. The peaks have a field of
  // 6 characters: 9999.9 fits, while 10000.0 stops the run.
  const std::string absolute[6] = {annualFigure(s, H, 9, 1, "heating energy"),
                                   annualFigure(s, S, 9, 1, "sensible cooling energy"),
                                   annualFigure(s, L, 9, 1, "latent cooling energy"),
                                   annualFigure(s, static_cast<float>(ph), 6, 1, "peak heating demand"),
                                   annualFigure(s, static_cast<float>(ps), 6, 1, "peak sensible cooling demand"),
                                   annualFigure(s, static_cast<float>(pl), 6, 1, "peak latent cooling demand")};
  std::vector<std::string> perArea;
  const float area = s.condfa.condarea;
  // Without a usable floor area the division is skipped, and the results file ends after the six
  // absolute figures.
  if (area > 0.1f) {
    const double a = area;
    perArea = {
        annualFigure(s, static_cast<float>(static_cast<double>(H) / a), 9, 2, "heating energy per m2"),
        annualFigure(s, static_cast<float>(static_cast<double>(S) / a), 9, 2, "sensible cooling energy per m2"),
        annualFigure(s, static_cast<float>(static_cast<double>(L) / a), 9, 2, "latent cooling energy per m2"),
        annualFigure(s, static_cast<float>((static_cast<double>(L) + static_cast<double>(S)) / a), 9, 2,
                     "cooling energy per m2"),
        annualFigure(s,
                     static_cast<float>((static_cast<double>(S) + static_cast<double>(H) + static_cast<double>(L)) / a),
                     9, 2, "total energy per m2"),
        annualFigure(s, s.ceilingfans.fanenergy, 9, 2, "ceiling fan energy")};
  }
  // Every figure is checked before the first line is written: the file holds all or nothing.
  TextFile& out = s.files.zorrep;
  for (const auto& line : absolute) out.line(line);
  for (const auto& line : perArea) out.line(line);
  // A failed close stops the run, so an incomplete results file does not pass as a finished one.
  if (!out.close()) throw writeFailure(out.path());
  // The totals file receives the absolute figures only, and only after the main results file has
  // been closed.
  if (s.files.totals.isOpen()) {
    for (const auto& line : absolute) s.files.totals.line(line);
    if (!s.files.totals.close()) throw writeFailure(s.files.totals.path());
  }
}

}  // namespace

// The zone matters in mode 2 alone. An unknown mode does nothing.
void scribe(EngineState& s, int zone) {
  switch (s.psa.mode) {
    case 1: modeStart(s); break;
    case 2: modeStep(s, zone); break;
    case 3: modeDay(s); break;
    case 4: modeMonth(s); break;
    case 5: modeEnd(s); break;
    default: break;
  }
}

}  // namespace kelvra
