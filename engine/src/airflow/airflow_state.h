#pragma once
// The data groups of the natural-ventilation airflow network. The deck reader fills the deck
// values (ventilation cards, pressure-coefficient sets); the network's preparation and hourly
// solution fill the rest. (z) arrays run over zones 1..150, (z,n) arrays over zones 1..150 and
// openings 1..50 with the zone index varying fastest.
#include <memory>
#include <string>
#include <vector>

#include "base/array.h"
#include "base/enginelimits.h"
#include "base/io.h"
#include "base/matrix.h"

namespace kelvra {

struct Ventzones {
  int nvzone = 0;        // zones that have ventilation openings
  Vec1<int> vzone;       // their zone numbers, in the order of their first opening
  int nvent = 0;         // zones taking part in the current solution
  Vec1<int> venton;      // (z) 1 when zone z takes part
  Vec1<float> ventfac;   // (z) opening factor of operable openings to outdoors
  Vec1<int> extvent;     // (z) 1 when zone z has an opening to outdoors
  Vec1<int> vpos;        // (z) position of a participating zone in the linear systems, else 0
};

struct Open1 {
  Vec2<float> ofrac;  // (z,n) open fraction
  Vec1<int> nopen;    // (z) openings of the zone
  Vec2<float> ocd;    // (z,n) discharge coefficient
  Vec2<float> ocoef;  // (z,n) flow coefficient
  Vec2<float> oexp;   // (z,n) flow exponent
  Vec2<float> ospare; // (z,n)
};

struct Type {
  Vec2<int> oadj;     // (z,n) far zone, 0 outdoors
  Vec2<int> oconn;    // (z,n) connection type
  Vec2<int> otype;    // (z,n) opening type 1..5
  Vec2<int> oactive;  // (z,n) 1 when open in the current solution
  Vec2<int> ooper;    // (z,n) 1 when operable
  Vec1<int> zfixed;   // (z) 1 when the zone has a fixed opening
  Vec2<int> olouvrePath;          // (z,n) sol-air path of a bound opaque louvre, 0 none
  Vec2<int> olouvreConstruction;  // (z,n) construction of a bound opaque louvre
  Vec1<int> controlled;           // (z) 1 when the zone has controlled openings
  Vec1<int> zlouvre;              // (z) 1 when an opening of the zone lies in an opaque louvre
  Vec2<float> odirsol, odifsol;   // (z,n) direct and diffuse irradiance on that louvre's wall path
};

struct Geo {
  Vec2<float> owidth, olow, ohigh;  // (z,n)
  Vec1<float> zhalf, zmid, zheight, zceil, zfloor;  // (z)
  Vec2<float> omid, oref;  // (z,n)
};

struct Horizontalopenings {
  int present = 0;  // 1 when some opening has a type above 1
};

struct Outdoor {
  Vec2<float> owind, otadj, odrho;  // (z,n)
  Vec2<int> ocpset;                 // (z,n) pressure-coefficient set number, negative none
  Vec1<float> rhoz;                 // (0..150) densities, 0 outdoors
  Vec1<int> cpsetno;                // (1..999) the number given with each set, in deck order
  float spare[2] = {0.0f, 0.0f};
};

struct Pressure {
  Vec1<float> pzone;                       // (z)
  Vec2<float> ptopr, pbotr, ptop, pbot;    // (z,n)
  Vec2<float> zneutral;                    // (z,n)
  int irefz = 0;                           // reference zone (lowest mid-height)
  float lowestMid = 1.0e6f;                // mid-height of the reference zone so far
  Vec1<float> pprev;                       // (z) pressure before the last start iteration
};

struct Flow {
  Vec2<float> cfbot, cftop;  // (z,n)
  Vec1<float> msupply, mexhaust, zresid, zinflow, zqout, zextin, zextout;  // (z)
  Vec2<float> qin, qout;     // (z,n)
};

struct Others {
  float dpmean = 0.0f;
  float rmean = 0.0f;
  float netvol = 0.0f;
  int counter = 0;
  float wspeed = 0.0f;  // the wind speed of the current solution, m/s
};

// The multi-zone transport model of passive scalars (contaminants, moisture) carried by the
// network's flows. Nothing in the hourly loop runs it; its tables are sized when its input is read.
struct Contaminant {
  int nscalar = 0;                // scalars of the model
  Vec1<std::string> name;         // (k) 10 characters
  Vec3<float> source;             // (zone, k, hour 1..24) source strength
  Vec2<float> outdoorConc;        // (k, hour 1..24) outdoor concentration
  Vec2<float> conc;               // (zone, k) concentration
  Vec2<float> g;                  // (zone, zone) transport matrix of the current scalar
  Vec1<float> sv;                 // (zone) its constant term
  std::vector<std::unique_ptr<TextFile>> files;  // hourly files of the scalars, in order

  // Closes the hourly files; one that could not be written completely stops the run naming it,
  // as a result file does.
  void closeFiles();
};

// All groups of the network, sized to the limits (the deck fills them card by card).
struct AirflowState {
  Type type;
  Open1 open1;
  Ventzones ventzones;
  Geo geo;
  Horizontalopenings horizontalopenings;
  Outdoor outdoor;
  Pressure pressure;
  Flow flow;
  Others others;
  Contaminant contaminant;

  void sizeForDeck();
};

// Groups the network shares with the rest of the engine.
struct Temp {
  Vec1<float> tzone;  // (z) air temperature handed to the airflow network
};

struct Linear {
  SparseSystem system;  // the network's linear system of the current iteration
};

struct Mixc {
  float rungeK = 0.0f;
};

}  // namespace kelvra
