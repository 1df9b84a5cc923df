// The one shared model state of a run. It lives in static storage, so it is
// zero when the program starts; nothing in it is allocated while the model is
// solved. Every field is reachable by its own name in namespace morva (the
// references at the end of this file), e.g. KSTOCK(t), CONS(a, t), GAMMA.
#pragma once

#include <cstdint>

#include "model/solver_memory.h"
#include "model/tables.h"

namespace morva {

using Year = RealSeries<0, 150>;

// The parameters. INPUT stores GAMMA and RHO as entered; INIT
// (set_up_constants) then replaces them in place: from the end of the set-up
// on GAMMA holds 1/gamma and RHO holds 1 - 1/rho.
struct Params {
  float GAMMA, RHO, ALPHA, SIGMA;
  int32_t NMM, JUMP;
  float ATECH, BEE, ALT, RS;
  float GAMNEG, VEXP, RHOM1, RHOV;
  float DELTA, DELTA1, POPN, POPN1, HTIME;
  float EPC0, EPC1, EPC2, EPAGE1;
  float AIN, SSRAT0, TOL, DAMP;
};

struct Regime {
  AgeYear<8> TAXPAR;  // (term 1..8, year)
  Year DEFRAT;
  AgeYear<4> REVSHR;  // (tax 1..4, year)
  Year EXPRAT, REPRAT, RSTAX;
  RealSeries<0, 204> SSRAT;  // by generation number
};

struct Paths {
  RealSeries<0, 205> WRATE;
  Year MPK, RATE, TOBQ, EXPVAL, KSTOCK, LABOR, LAB45, CAGG, REV, DEBT, SSTAX, BEQ;
  YearTax AVGTAX, MRGTAX;  // (year, tax)
};

struct Profiles {
  AgeYear<55> CONS, WAGE, SHADW;
  AgeYear<56> LEIS, ASSET;
};

struct TaxFact {
  AgeYear<56> FCM, FCA, FWM, FWA, FYM, FYA, FKM, FKA;
};

struct Cohorts {
  RealSeries<0, 159> BEN;    // by benefit index
  RealSeries<2, 205> PVGEN;  // by generation slot
  IntSeries<2, 205> RETAGE;  // by generation slot
  IntSeries<2, 205> KSTART;  // by generation slot
  RealSeries<1, 55> ASSET0;  // by age
  RealSeries<2, 55> X1OLD;   // by age in year 1
  RealSeries<1, 55> CRAT;    // by age
};

struct Transfers {
  Year TRNEW;               // by year of birth
  RealSeries<1, 55> TROLD;  // by age in year 1
  float TR0;
  Year VDEBT;
};

struct Welfare {
  float UTIL0;
  RealSeries<1, 150> UCOH;  // by year of birth
  RealSeries<1, 110> UTIL;
  RealSeries<1, 56> UOLD;  // by birth-year order
  RealSeries<1, 205> WEQ;  // by birth-year order
  float WELF;
};

// OUTPUT writes the ratios of each year it reports; PUTSER reads them.
struct Ratios {
  Year YRATIO, SAVRAT;
  // Income of year 0, the denominator of every YRATIO: OUTPUT of year 0
  // writes it, OUTPUT of every later year reads it.
  float Y0;
};

// The last series record GETWT read and its slope: GETWT writes and reads it,
// since an empty item of a record keeps the previous record's value.
struct SeriesRecord {
  int32_t Y1, Y2;
  float V1, V2, S;
};

// Values the set-up keeps from one step to the next.
struct SetUpMemory {
  // Answer to the introduction question (1 = Y): INPUT has the parameter
  // dialogue write it; the regime dialogue reads it.
  int32_t INTRO;
  // Maxi-min value of the input file, 0 unless the file gave one:
  // read_input_regime writes it, INPUT reads it (NMM = 1 when positive).
  float XNMM;
  SeriesRecord LASTWT;
};

struct ModelState {
  Params PARAMS;
  Regime REGIME;
  Paths PATHS;
  Profiles PROFILES;
  TaxFact TAXFACT;
  Cohorts COHORTS;
  Transfers TRANSFERS;
  Welfare WELFARE;
  Ratios RATIOS;
  SolverMemory SOLVER;
  SolverWork WORK;
  SetUpMemory SETUP;
};

extern ModelState M;

// Clears the whole state, the solvers' and the set-up's memory included,
// back to its start-of-program zeros. Used by tests; a run starts from the
// zeros of static storage.
void clear_state();

// Field names, as every routine uses them.
inline float& GAMMA = M.PARAMS.GAMMA;
inline float& RHO = M.PARAMS.RHO;
inline float& ALPHA = M.PARAMS.ALPHA;
inline float& SIGMA = M.PARAMS.SIGMA;
inline int32_t& NMM = M.PARAMS.NMM;
inline int32_t& JUMP = M.PARAMS.JUMP;
inline float& ATECH = M.PARAMS.ATECH;
inline float& BEE = M.PARAMS.BEE;
inline float& ALT = M.PARAMS.ALT;
inline float& RS = M.PARAMS.RS;
inline float& GAMNEG = M.PARAMS.GAMNEG;
inline float& VEXP = M.PARAMS.VEXP;
inline float& RHOM1 = M.PARAMS.RHOM1;
inline float& RHOV = M.PARAMS.RHOV;
inline float& DELTA = M.PARAMS.DELTA;
inline float& DELTA1 = M.PARAMS.DELTA1;
inline float& POPN = M.PARAMS.POPN;
inline float& POPN1 = M.PARAMS.POPN1;
inline float& HTIME = M.PARAMS.HTIME;
inline float& EPC0 = M.PARAMS.EPC0;
inline float& EPC1 = M.PARAMS.EPC1;
inline float& EPC2 = M.PARAMS.EPC2;
inline float& EPAGE1 = M.PARAMS.EPAGE1;
inline float& AIN = M.PARAMS.AIN;
inline float& SSRAT0 = M.PARAMS.SSRAT0;
inline float& TOL = M.PARAMS.TOL;
inline float& DAMP = M.PARAMS.DAMP;

inline auto& TAXPAR = M.REGIME.TAXPAR;
inline auto& DEFRAT = M.REGIME.DEFRAT;
inline auto& REVSHR = M.REGIME.REVSHR;
inline auto& EXPRAT = M.REGIME.EXPRAT;
inline auto& REPRAT = M.REGIME.REPRAT;
inline auto& RSTAX = M.REGIME.RSTAX;
inline auto& SSRAT = M.REGIME.SSRAT;

inline auto& WRATE = M.PATHS.WRATE;
inline auto& MPK = M.PATHS.MPK;
inline auto& RATE = M.PATHS.RATE;
inline auto& TOBQ = M.PATHS.TOBQ;
inline auto& EXPVAL = M.PATHS.EXPVAL;
inline auto& KSTOCK = M.PATHS.KSTOCK;
inline auto& LABOR = M.PATHS.LABOR;
inline auto& LAB45 = M.PATHS.LAB45;
inline auto& CAGG = M.PATHS.CAGG;
inline auto& REV = M.PATHS.REV;
inline auto& DEBT = M.PATHS.DEBT;
inline auto& SSTAX = M.PATHS.SSTAX;
inline auto& BEQ = M.PATHS.BEQ;
inline auto& AVGTAX = M.PATHS.AVGTAX;
inline auto& MRGTAX = M.PATHS.MRGTAX;

inline auto& CONS = M.PROFILES.CONS;
inline auto& WAGE = M.PROFILES.WAGE;
inline auto& SHADW = M.PROFILES.SHADW;
inline auto& LEIS = M.PROFILES.LEIS;
inline auto& ASSET = M.PROFILES.ASSET;

inline auto& FCM = M.TAXFACT.FCM;
inline auto& FCA = M.TAXFACT.FCA;
inline auto& FWM = M.TAXFACT.FWM;
inline auto& FWA = M.TAXFACT.FWA;
inline auto& FYM = M.TAXFACT.FYM;
inline auto& FYA = M.TAXFACT.FYA;
inline auto& FKM = M.TAXFACT.FKM;
inline auto& FKA = M.TAXFACT.FKA;

inline auto& BEN = M.COHORTS.BEN;
inline auto& PVGEN = M.COHORTS.PVGEN;
inline auto& RETAGE = M.COHORTS.RETAGE;
inline auto& KSTART = M.COHORTS.KSTART;
inline auto& ASSET0 = M.COHORTS.ASSET0;
inline auto& X1OLD = M.COHORTS.X1OLD;
inline auto& CRAT = M.COHORTS.CRAT;

inline auto& TRNEW = M.TRANSFERS.TRNEW;
inline auto& TROLD = M.TRANSFERS.TROLD;
inline float& TR0 = M.TRANSFERS.TR0;
inline auto& VDEBT = M.TRANSFERS.VDEBT;

inline float& UTIL0 = M.WELFARE.UTIL0;
inline auto& UCOH = M.WELFARE.UCOH;
inline auto& UTIL = M.WELFARE.UTIL;
inline auto& UOLD = M.WELFARE.UOLD;
inline auto& WEQ = M.WELFARE.WEQ;
inline float& WELF = M.WELFARE.WELF;

inline auto& YRATIO = M.RATIOS.YRATIO;
inline auto& SAVRAT = M.RATIOS.SAVRAT;
inline float& Y0 = M.RATIOS.Y0;

inline int32_t& IRESET = M.SOLVER.IRESET;
inline float& OLDMPK = M.SOLVER.OLDMPK;
inline float& QF150 = M.SOLVER.QF150;
inline float& DEBTF150 = M.SOLVER.DEBTF150;
inline float& REVREQ = M.SOLVER.REVREQ;
inline SolverWork& SW = M.WORK;

inline int32_t& INTRO = M.SETUP.INTRO;
inline float& XNMM = M.SETUP.XNMM;
inline SeriesRecord& LASTWT = M.SETUP.LASTWT;

}  // namespace morva
