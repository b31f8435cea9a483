// The number type of the formulas.  Every formula of the library is written
// once over `orbit::Real`; the hardware build supplies FpReal (extended
// precision inside an expression, rounded to Real6 when stored) and the
// software build SwReal (every operation rounded to Real6).  The hardware
// build compiles the formulas a second time over SseReal, in the namespace
// orbit::sse: a checked double evaluation that gives FpReal's results or
// says that it cannot (sse_real.h, exports.cpp).  This header is the only
// place that tells the builds apart; the formulas live in ORBIT_FORMULAS,
// which names the namespace of the number chosen.
//
// Rules for formula code:
//  - declare every stored value as `Real`: storing is what rounds;
//  - write real constants as long double literals (`0.0130125L`); double
//    literals do not compile, so no constant loses digits by accident; a
//    table of constants holds them as RealConstant, the number's own form
//    of such a literal;
//  - Trunc and Round give 32-bit integers; Sin, Cos, ArcTan, Sqrt, Ln, Exp,
//    Abs and Sqr take and give reals (angles in radians);
//  - no value of the formulas is formed when the library is loaded (the
//    checked evaluation may run only where the processor has what it
//    needs): constants are literals, and a value worth forming once is a
//    function's static, formed at the first call.
#pragma once

#if defined(ORBIT_SW)
#include "sw_real.h"
#define ORBIT_FORMULAS orbit
namespace orbit {
using Real = SwReal;
using RealConstant = long double;
}
#elif defined(ORBIT_SSE)
#include "sse_real.h"
#include "sse_series.h"
#define ORBIT_FORMULAS orbit::sse
namespace orbit::sse {
using Real = SseReal;
using RealConstant = SseConstant;
}
#else
#include "fp_real.h"
#define ORBIT_FORMULAS orbit
namespace orbit {
using Real = FpReal;
using RealConstant = long double;
}
#endif
