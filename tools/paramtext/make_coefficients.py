#!/usr/bin/env python3
"""Prints the coefficient tables of the time and gain texts as C++ array bodies.

Run by hand when a table changes; its output is pasted into
portable/Modules/ParamTextCoefficients.cpp. Not part of the build.

Tables given by a closed formula are computed from it. Three tables are known
only at some entries (noiseGateRelMult, envDcyMult, envLinAdd); their other
entries are filled by a monotone piecewise-cubic Hermite interpolation
(Fritsch-Carlson slopes) through the known entries, made on the logarithm of
the time each entry stands for, and rounded to the nearest integer; the known
entries are kept exactly.
"""
import math

TWO23 = float(1 << 23)


def pchip(xs, ys, x):
    """Monotone cubic Hermite interpolation (Fritsch-Carlson) at x."""
    n = len(xs)
    h = [xs[k + 1] - xs[k] for k in range(n - 1)]
    delta = [(ys[k + 1] - ys[k]) / h[k] for k in range(n - 1)]
    m = [0.0] * n
    m[0] = delta[0]
    m[-1] = delta[-1]
    for k in range(1, n - 1):
        if delta[k - 1] * delta[k] <= 0:
            m[k] = 0.0
        else:
            w1 = 2 * h[k] + h[k - 1]
            w2 = h[k] + 2 * h[k - 1]
            m[k] = (w1 + w2) / (w1 / delta[k - 1] + w2 / delta[k])
    for k in range(n - 1):
        if xs[k] <= x <= xs[k + 1]:
            t = (x - xs[k]) / h[k]
            h00 = (1 + 2 * t) * (1 - t) ** 2
            h10 = t * (1 - t) ** 2
            h01 = t * t * (3 - 2 * t)
            h11 = t * t * (t - 1)
            return (h00 * ys[k] + h10 * h[k] * m[k] + h01 * ys[k + 1] + h11 * h[k] * m[k + 1])
    raise ValueError(x)


def fill(known, to_log_time, from_log_time):
    xs = sorted(known)
    ys = [to_log_time(known[x]) for x in xs]
    out = []
    for i in range(128):
        if i in known:
            out.append(known[i])
        else:
            out.append(int(round(from_log_time(pchip(xs, ys, i)))))
    return out


def noise_gate_rel_mult():
    known = {0: 5715092, 1: 6044476, 2: 6298676, 32: 8260691, 63: 8369048, 96: 8383978,
             126: 8386948, 127: 8386998}

    def to_lt(mval):
        return math.log(math.log10(0.01) / math.log10(mval / TWO23) / 24000.0)

    def from_lt(lt):
        return TWO23 * 10.0 ** (math.log10(0.01) / (24000.0 * math.exp(lt)))

    return fill(known, to_lt, from_lt)


def env_dcy_mult():
    known = {0: 5715092, 1: 6120511, 2: 6467022, 32: 8359011, 63: 8386908, 96: 8388423,
             114: 8388539, 126: 8388570, 127: 8388572}

    def to_lt(d):
        m = (2.0 * d - TWO23) / TWO23
        return math.log(math.log(0.01) / (math.log(m) * 24000.0))

    def from_lt(lt):
        m = math.exp(math.log(0.01) / (24000.0 * math.exp(lt)))
        return (m * TWO23 + TWO23) / 2.0

    return fill(known, to_lt, from_lt)


def env_lin_add():
    tail = [18, 17, 16, 15, 14, 14, 13, 12, 12, 11, 10, 10, 9, 9, 8, 8, 8, 7]
    known = {0: 699050, 1: 574209, 2: 473895, 32: 6438, 63: 369, 96: 40}
    for k, v in enumerate(tail):
        known[110 + k] = v
    # The time per octave is proportional to 1 / entry.
    return fill(known, lambda v: -math.log(v), lambda lt: math.exp(-lt))


def env_follow_attack():
    out = [8388607]
    for i in range(1, 128):
        out.append(math.floor(TWO23 * (1 - 10 ** (-2 / (96000 * 0.0005 * 2000 ** (i / 127))))))
    return out


def env_follow_release():
    return [math.floor(TWO23 * (1 - 10 ** (-2 / (96000 * 0.01 * 300 ** (i / 127)))))
            for i in range(128)]


def amp_gain_new():
    out = []
    for v in range(128):
        if v <= 24:
            g = v * 2.0 ** 21 / 96
        elif v <= 64:
            g = 2.0 ** 19 * 2.0 ** ((v - 24) / 20)
        elif v <= 96:
            g = 2.0 ** 21 * 2.0 ** ((v - 64) / 32)
        elif v <= 126:
            g = 2.0 ** 22 * 2.0 ** ((v - 96) / 31)
        else:
            g = 8388607
        out.append(int(g))
    return out


def emit(name, values):
    print(f"// {name}")
    for k in range(0, 128, 8):
        print("    " + ", ".join(str(v) for v in values[k:k + 8]) + ",")


def check_monotone(name, values, rising):
    for k in range(127):
        ok = values[k + 1] >= values[k] if rising else values[k + 1] <= values[k]
        if not ok:
            raise SystemExit(f"{name} not monotone at {k}")


if __name__ == "__main__":
    tables = [("envFollowAttack", env_follow_attack(), False),
              ("envFollowRelease", env_follow_release(), False),
              ("noiseGateRelMult", noise_gate_rel_mult(), True),
              ("envDcyMult", env_dcy_mult(), True),
              ("envLinAdd", env_lin_add(), False),
              ("ampGainNew", amp_gain_new(), True)]
    for name, values, rising in tables:
        check_monotone(name, values, rising)
        emit(name, values)
