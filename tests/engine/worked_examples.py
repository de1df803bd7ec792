#!/usr/bin/env python3
"""Expected figures of the four worked examples of the bin calculation.

An independent second computation of the bin method, written from the formulas, with single
precision exactly where the calculation keeps a value in single precision (corrected gain G, bin
cost, run fraction), whole numbers rounded on the binary value (exact halves to even), 15-digit
decimal rounding to decimals (halves to even, or away from zero through a display pattern) and
the text round trip of the stage-table cells.

Heat is conserved bin by bin: in a bin the heat pump cannot carry alone it runs every hour of the
bin and the backup supplies the rest; no equipment runs more hours than the bin has, and the
part of a load that no equipment reaches is counted as unmet instead of priced.

    python3 tests/engine/worked_examples.py > tests/engine/WorkedExpected.h
    python3 tests/engine/worked_examples.py --check tests/engine/WorkedExpected.h

The inputs here are the same as in WorkedExamples.h; the station hours are read from the sample
weather data (data/sample/rows/wbin/bindata.csv), so they follow it.
"""

import csv
import math
import os
import struct
import sys
from decimal import ROUND_HALF_EVEN, ROUND_HALF_UP, Decimal

# ---------------------------------------------------------------- numbers


def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def round_dec(v, decimals, away=False):
    """Decimal rounding of the 15-digit text of v (the numbers module's rule)."""
    if v == 0 or not math.isfinite(v):
        return v
    s = "%.14e" % v
    exponent = int(s.split("e")[1])
    if exponent + 1 + decimals >= 15:
        return v
    q = Decimal(s).quantize(Decimal(1).scaleb(-decimals),
                            rounding=ROUND_HALF_UP if away else ROUND_HALF_EVEN)
    return float(q)


def round_whole(v):
    """Whole-number rounding on the binary value, exact halves to even (Python's own round)."""
    return float(round(v))


def to_long(v):
    return int(round(v))


def plain(v, sig=15):
    if v == 0:
        return "0"
    s = "%.*e" % (sig - 1, abs(v))
    mant, exp = s.split("e")
    e = int(exp)
    digits = mant.replace(".", "").rstrip("0")
    sign = "-" if v < 0 else ""
    if -4 <= e < sig:
        if e >= 0:
            whole = digits[: e + 1].ljust(e + 1, "0")
            frac = digits[e + 1:]
        else:
            whole = "0"
            frac = "0" * (-e - 1) + digits
        return sign + whole + ("." + frac if frac else "")
    out = sign + digits[0] + ("." + digits[1:] if len(digits) > 1 else "")
    return out + ("E-" if e < 0 else "E+") + "%02d" % abs(e)


def number(text):
    """A cell or box text read as a number ("NA" and "" read 0)."""
    try:
        return float(text)
    except ValueError:
        return 0.0


# ---------------------------------------------------------------- temperatures and bins


def round_even(v, digits):
    return round_whole(v) if digits == 0 else round_dec(v, digits)


def to_display(t, digits, celsius):
    if not celsius:
        return t
    return round_even((5.0 / 9.0) * (t - 32), digits)


def from_display(t, digits, celsius):
    if not celsius:
        return t
    return round_even((9.0 / 5.0) * t + 32, digits)


def stop_heat(t):
    return {45: 16, 50: 17, 55: 18, 60: 19}.get(t, 20)


def ac_start(t):
    return {70: 22, 75: 23, 80: 24, 85: 25, 90: 26, 95: 27, 100: 28}.get(t, 0)


EER_AIR = [1.28, 1.21, 1.14, 1.07, 1, 0.93, 0.86, 0.79, 0.72]
EER_CLOSED = [1, 0.988, 0.976, 0.964, 0.952, 0.94, 0.928, 0.916, 0.904]


def bin_eer(unit_type, eer, b):
    if unit_type == "Ground Loop Geothermal/Closed Loop":
        return eer * EER_CLOSED[b - 22]
    if unit_type in ("Ground Water Geothermal/Open Loop", "Water Loop Geothermal"):
        return eer * 1
    return eer * EER_AIR[b - 22]


HEAT_PUMPS = ("Air to Air Heat Pump", "Ground Loop Geothermal/Closed Loop",
              "Water Loop Geothermal", "Ground Water Geothermal/Open Loop")


# ---------------------------------------------------------------- furnace


def adj_afue(load, output, afue, modulating):
    if modulating:
        return afue
    if afue > 75:
        k = 22
    elif afue >= 70:
        k = 15
    elif afue >= 65:
        k = 12
    else:
        k = 10.5
    v = afue * (1 - (1 / 2.7183 ** (load / output)) ** k)
    return round_dec(v, 2, away=True)


def furnace_calc(bin_load, first, second):
    if second < 10:
        return first
    return second if bin_load * 1000 > first else first


def degree_output(load, first, second):
    return second if second != 0 and load > first else first


# ---------------------------------------------------------------- stage tables


def box(text):
    return {"text": text, "value": number(text)}


def box_of(v):
    return {"text": plain(v), "value": v}


def complete(stage):
    if stage["pressed"]:
        if stage["kw17"]["value"] > 0:
            stage["cop17"] = box_of(stage["cap17"]["value"] / (stage["kw17"]["value"] * 3.413))
        if stage["kw47"]["value"] > 0:
            stage["cop47"] = box_of(stage["cap47"]["value"] / (stage["kw47"]["value"] * 3.413))
    else:
        if stage["cop17"]["value"] > 0:
            stage["kw17"] = box_of(stage["cap17"]["value"] / (stage["cop17"]["value"] * 3.413))
        if stage["cop47"]["value"] > 0:
            stage["kw47"] = box_of(stage["cap47"]["value"] / (stage["cop47"]["value"] * 3.413))


def straight_line(at17, at47):
    s = (at47 - at17) / 6
    table = {8: plain(at17 - 3 * s)}
    r8 = float(table[8])
    for n in range(9, 22):
        table[n] = plain(r8 + s * (n - 8))
    return table


def closed_loop(rating, k):
    table = {14: rating["text"]}
    for n in range(8, 14):
        table[n] = plain(rating["value"] * (1 - k))
    r14 = number(table[14])
    for n in range(15, 22):
        table[n] = plain(r14 * (1 + k * (n - 14)))
    return table


def rule_of(unit_type):
    if unit_type == "Ground Loop Geothermal/Closed Loop":
        return lambda rating, k_cap, k_pow, cap, kw: (closed_loop(cap, k_cap),
                                                      closed_loop(kw, k_pow))
    if unit_type == "Ground Water Geothermal/Open Loop":
        return lambda rating, k_cap, k_pow, cap, kw: ({n: cap["text"] for n in range(8, 22)},
                                                      {n: kw["text"] for n in range(8, 22)})
    return lambda rating, k_cap, k_pow, cap, kw: (
        straight_line(rating["cap17"]["value"], rating["cap47"]["value"]),
        straight_line(rating["kw17"]["value"], rating["kw47"]["value"]))


def fill_tables(ex):
    r = ex["ratings"]
    complete(r["low"])
    complete(r["high"])
    if ex["source"] != "Manual":
        lo = r["low"]
        rated = all(lo[key]["value"] > 0 for key in ("cap17", "cap47", "kw17", "kw47"))
        if rated and ex["tables"]["lc"][8] == "NA" and ex["tables"]["hc"][8] != "NA":
            ex["tables"]["lc"], ex["tables"]["lp"] = rule_of(ex["unit_type"])(
                lo, 0.1013, 0.0825, lo["cap17"], lo["kw17"])
        return
    hi = r["high"]
    lo = r["low"]
    t = ex["unit_type"]
    if t == "Air to Air Heat Pump":
        ex["tables"]["hc"] = straight_line(hi["cap17"]["value"], hi["cap47"]["value"])
        ex["tables"]["hp"] = straight_line(hi["kw17"]["value"], hi["kw47"]["value"])
        if lo["cap17"]["text"]:
            ex["tables"]["lc"] = straight_line(lo["cap17"]["value"], lo["cap47"]["value"])
            ex["tables"]["lp"] = straight_line(lo["kw17"]["value"], lo["kw47"]["value"])
    elif t == "Ground Loop Geothermal/Closed Loop":
        ex["tables"]["hc"] = closed_loop(hi["cap17"], 0.0867)
        ex["tables"]["hp"] = closed_loop(hi["kw17"], 0.053)
        assert not lo["cap17"]["text"]
    else:
        raise ValueError(t)


# ---------------------------------------------------------------- the calculation


class Calc:
    def __init__(self, ex):
        self.ex = ex
        self.hours = list(ex["station"])
        self.cooling_rows = []
        self.heating_rows = []
        self.warnings = []
        self.run_hp = 0.0
        self.run_furnace = 0.0
        self.run_cooling = 0.0
        self.heating_total = 0.0
        self.k = 0.0
        self.tbp_bin = 21
        self.ebp_bin = 21
        self.tbp_text = ""
        self.ebp_text = ""
        self.comparison = {}
        self.load_line = [0] * 66
        self.unmet_cooling = []
        self.unmet_heating = []

    # ---- inputs
    def v(self, key):
        return number(self.ex[key])

    # ---- cooling
    def cooling(self):
        ex = self.ex
        celsius = ex["celsius"]
        tc = from_display(number(ex["cooling_box"]), 0, celsius)
        G = f32(ex["gain"] / 1000)
        V = ex["gain"] / (tc - 70) / 1000
        Q = G if ex["btuh"] == "" else number(ex["btuh"]) / 1000
        first = ac_start(ex["start_cooling"])
        with_eer = ex["eer"] != ""
        X = 2.5
        W = 0.0
        entry32 = 0
        for b in range(22, 31):
            h = self.hours[b - 1]
            W = W + h * X * V
            temp = 5 * b - 38
            over = X * V / Q > 1
            r = to_long(h if over else h * X * V / Q)
            if b >= first:
                removed = h * Q if over else h * X * V
                if h * X * V > removed:
                    self.unmet_cooling.append((b, h * X * V - removed))
                E = bin_eer(ex["unit_type"], number(ex["eer"]), b) if with_eer else number(ex["seer"])
                B = removed / E * number(ex["summer"])
                self.k = self.k + B
                row = [("t", plain(X) + " / " + plain(to_display(temp, 0, celsius))),
                       ("d", V * 1000), ("d", h), ("d", X * V * 1000 * h), ("d", W * 1000),
                       ("d", r), ("d", E) if with_eer else ("t", ex["seer"]),
                       ("t", ex["summer"]), ("d", B), ("d", self.k)]
                self.cooling_rows.append(row)
                entry32 += r
            X = X + 5
        self.run_cooling = entry32
        self.caption = "EER" if with_eer else "SEER"
        self.warn_unmet(self.unmet_cooling, False)

    def warn_unmet(self, unmet, heating):
        if not unmet:
            return
        celsius = self.ex["celsius"]
        names = [plain(to_display(5 * b - 38, 1, celsius)) + (" °C" if celsius else " °F")
                 for b, _ in unmet]
        bins = names[0] if len(names) == 1 else ", ".join(names[:-1]) + " and " + names[-1]
        mmbtu = sum(heat for _, heat in unmet) / 1000
        amount = "less than 0.01" if mmbtu < 0.005 else "%.2f" % mmbtu
        self.warnings.append(
            "Caution - Your %s %s cannot carry the %s load of the %s bin%s: %s MMBTU a year %s "
            "and not priced." % (self.ex["system_name"],
                                 "heating equipment" if heating else "cooling unit",
                                 "heating" if heating else "cooling", bins,
                                 "" if len(unmet) == 1 else "s", amount,
                                 "is not delivered" if heating else "is not removed"))

    # ---- heating state
    def L(self):
        return self.edge - 0.5 * self.step

    def H(self):
        return self.hours[self.b - 1]

    def disp(self):
        return to_display(5 * self.b - 38, 0, self.ex["celsius"])

    def cell(self, table):
        return float(self.ex["tables"][table][max(self.b, 8)])

    def row(self, typ, bldg, cap, runtime, runhours, eff, hpin, unit, cost):
        self.heating_rows.append([("d", self.disp()), ("t", typ), ("d", 1.0), bldg, cap,
                                  ("d", self.H()), runtime, runhours, eff, hpin, unit, cost,
                                  ("f", self.bin_cost), ("d", self.heating_total)])

    def add_cost(self, cost):
        self.bin_cost = f32(cost)
        self.heating_total = self.heating_total + self.bin_cost

    def hp_row(self, typ, Q, K, bldg, runtime, runhours):
        self.row(typ, ("d", bldg), ("d", Q * 1000), runtime, ("d", runhours),
                 ("d", Q / (K * 3.413)), ("d", K), ("t", "1000"), ("d", self.R))

    def furnace_cost_mbtu(self, load):
        ex = self.ex
        if ex["fuel"] == "Electric":
            eff = 100
        else:
            out = degree_output(load, self.v("first"), self.v("second"))
            eff = adj_afue(load, out, self.v("afue"), ex["modulating"])
        return self.P / (self.B * eff / 100) * 1000000

    def cutout(self):
        self.ebp_bin = 8
        Q = {r: number(self.ex["tables"]["hc"][r]) for r in range(8, 22)}
        for k in range(13):
            r = 8 + k
            s = (Q[r + 1] - Q[r]) / 5 * 1000
            q = Q[r] * 1000
            for t in range(5 * k + 1, 5 * k + 6):
                if q > self.load_line[t]:
                    self.tbp_text = plain(to_display(t, 0, self.ex["celsius"]))
                    self.tbp_bin = 8 + k
                    return
                q = q + s

    def ecobal(self):
        Q = {r: number(self.ex["tables"]["hc"][r]) for r in range(8, 22)}
        K = {r: number(self.ex["tables"]["hp"][r]) for r in range(8, 22)}
        self.ebp_bin = 7
        for k in range(13):
            r = 8 + k
            qs = (Q[r + 1] - Q[r]) / 5
            q = Q[r] - qs
            ks = (K[r + 1] - K[r]) / 5
            w = K[r] - ks
            for t in range(5 * k + 1, 5 * k + 6):
                cop = q / (3.413 * w)
                furnace = self.furnace_cost_mbtu(self.load_line[t])
                hp = self.R / (3413 * cop) * 1000000
                self.comparison[t] = (hp, furnace, cop)
                if hp < furnace and self.ebp_bin == 7:
                    self.ebp_text = plain(to_display(t, 0, self.ex["celsius"]))
                    self.ebp_bin = 8 + k
                    self.ebp_degree = t
                q = q + qs
                w = w + ks
        if self.ebp_bin == 7:
            self.ebp_bin = 21
        elif self.ebp_degree == 1:
            # Cheaper already at the lowest degree searched: no balance point, nothing locked out.
            self.ebp_bin = 1
            self.ebp_text = ""

    def heating(self):
        ex = self.ex
        celsius = ex["celsius"]
        th = from_display(number(ex["heating_box"]), 0, celsius)
        loss = ex["loss"]
        d = to_long(loss / (65 - th))
        self.load_line[65] = d
        for t in range(64, -1, -1):
            self.load_line[t] = self.load_line[t + 1] + d
        if ex["tables"]["hc"][8] != "NA":
            self.cutout()
        if th < -35:
            dhb = 1
        else:
            dhb = math.floor((th + 40) / 5)
        self.D = loss / 1000
        self.edge = self.D
        self.step = self.D / (20 - dhb + 1)
        if dhb != 1:
            for b in range(1, dhb):
                self.hours[dhb - 1] += self.hours[b - 1]
        heat_pump = ex["unit_type"] in HEAT_PUMPS
        if heat_pump and ex["fuel"] != "None":
            self.ecobal()
        if ex["fuel"] == "None":
            return
        self.size_warnings()
        mode = ex["mode"]
        cutoff = 0
        if mode == "Operate Heat Pump Down to TBP":
            cutoff = self.tbp_bin
        elif mode == "Operate Heat Pump Down to EBP":
            cutoff = self.ebp_bin
        if self.ebp_bin > self.tbp_bin:
            cutoff = self.ebp_bin
        if mode == "Set Manual Cutoff For Heat Pump" and ex["manual"] >= 0:
            cutoff = 8 + ex["manual"]
        self.cutoff = cutoff
        single = ex["tables"]["lc"][8] == "NA"
        electric = ex["fuel"] == "Electric"
        for b in range(dhb, stop_heat(ex["start_heating"]) + 1):
            self.b = b
            below_zero_ok = ex["unit_type"] != "Air to Air Heat Pump"
            if heat_pump and cutoff <= b and (b > 7 or below_zero_ok):
                self.F = furnace_calc(self.L(), self.v("first"), self.v("second"))
                if electric:
                    self.E = 100
                    self.hp_one_elect() if single else self.hp_two_elect()
                else:
                    self.E = adj_afue(self.L() * 1000, self.F, self.v("afue"), ex["modulating"])
                    self.hp_one_add() if single else self.hp_two_add()
            else:
                self.furnace_bin(heat_pump and single)
            self.edge = self.edge - self.step
        self.warn_unmet(self.unmet_heating, True)

    def size_warnings(self):
        b1, b2, d = self.v("first"), self.v("second"), self.ex["design_loss"]
        name = self.ex["system_name"]
        derate = " Industry standard formulas for the derating of furnaces are applied to efficiences."
        m1 = "Caution - Your %s furnace output is more than double your BTU Loss!%s" % (name, derate)
        m2 = "Caution - Your %s furnace output is less than your BTU Loss!" % name
        m3 = ("Caution - Your %s first stage furnace output is more than double your BTU Loss!%s"
              % (name, derate))
        if b2 < 1:
            if b1 > 2 * d:
                self.warnings.append(m1)
            elif b1 < d:
                self.warnings.append(m2)
        if b2 > 0:
            if self.ex["fuel"] == "Electric":
                if b1 + b2 < d:
                    self.warnings.append(m2)
            elif b1 > 2 * d:
                self.warnings.append(m3)
            elif b2 < d:
                self.warnings.append(m2)

    def furnace_bin(self, always_furnace):
        L, h = self.L(), self.H()
        F = furnace_calc(L, self.v("first"), self.v("second"))
        electric = self.ex["fuel"] == "Electric"
        E = 100 if electric else adj_afue(L * 1000, F, self.v("afue"), self.ex["modulating"])
        short = L * 1000 / F > 1
        if short and (L - F / 1000) * h > 0:
            self.unmet_heating.append((self.b, (L - F / 1000) * h))
        self.add_cost(h * (F / 1000 if short else L) * self.P / (E / 100 * self.B / 1000) * 1.0)
        label_electric = electric and not always_furnace
        self.row("Electric Furnace" if label_electric else "Furnace", ("d", L * 1000), ("d", F),
                 ("d", 1.0 if short else L * 1000 / F), ("d", h if short else L * 1000 / F * h),
                 ("t", "100.00") if label_electric else ("d", E / 100), ("e", None),
                 ("d", self.B), ("d", self.P))
        self.run_furnace += h if short else L / (F / 1000) * h

    def backup_reach(self, Q):
        """The load above Q, the part of it the furnace delivers, and whether it runs all hours."""
        L, H, F = self.L(), self.H(), self.F
        need = L - Q
        short = need > F / 1000
        if short and (need - F / 1000) * H > 0:
            self.unmet_heating.append((self.b, (need - F / 1000) * H))
        return need, (F / 1000 if short else need), short

    def electric_backup(self, Q, single):
        H, F = self.H(), self.F
        need, delivered, short = self.backup_reach(Q)
        # Single stage: need / (F / 1000), run hours need x 1000 / F x H; two stages:
        # need x 1000 / F, run hours the single run fraction x H.
        rf = min(f32(need / (F / 1000)) if single else f32(need * 1000 / F), 1.0)
        self.add_cost(H * (delivered / 3.413) * 1.0 * self.R)
        hours = (H if short else need * 1000 / F * H) if single else rf * H
        self.row("Furnace", ("d", need * 1000), ("d", F), ("f", rf), ("d", hours),
                 ("t", "100.00"), ("e", None), ("d", self.B), ("d", self.P))

    def fuel_backup(self, Q):
        H, F, E = self.H(), self.F, self.E
        need, delivered, short = self.backup_reach(Q)
        share = need / (F / 1000)
        self.add_cost(H * delivered * self.P / ((E / 100) * (self.B / 1000)) * 1.0)
        hours = H if short else share * H
        self.row("Furnace", ("d", need * 1000), ("d", F), ("f", min(f32(share), 1.0)),
                 ("d", hours), ("d", E / 100), ("e", None), ("d", self.B), ("d", self.P))
        self.run_furnace += hours

    def whole_bin(self, typ, Q, K, runtime):
        """A stage that cannot carry the bin runs all of its hours at its capacity."""
        H = self.H()
        self.add_cost(self.R * H * K * 1.0)
        self.hp_row(typ, Q, K, Q * 1000, runtime, H)
        self.run_hp += H

    def hp_alone(self, Q, K, full_run_shown):
        L, H = self.L(), self.H()
        f = min(f32(L / Q), 1.0)
        self.add_cost(self.R * f * H * K * 1.0)
        self.hp_row("Heat Pump", Q, K, L * 1000 if f < 1 else full_run_shown, ("f", f), H * f)
        self.run_hp += H * f

    def hp_one_elect(self):
        Q, K = self.cell("hc"), self.cell("hp")
        if Q >= self.L():
            return self.hp_alone(Q, K, self.L() * 1000)
        self.whole_bin("Heat Pump", Q, K, ("f", 1.0))
        self.electric_backup(Q, True)

    def hp_one_add(self):
        Q, K = self.cell("hc"), self.cell("hp")
        if Q >= self.L():
            return self.hp_alone(Q, K, Q * 1000)
        self.whole_bin("Heat Pump", Q, K, ("f", 1.0))
        self.fuel_backup(Q)

    def low_alone(self, Q1, K1):
        L, H = self.L(), self.H()
        f = min(f32(L / Q1), 1.0)
        self.add_cost(self.R * H * f * K1 * 1.0)
        self.hp_row("Two Stage HP low", Q1, K1, L * 1000, ("f", f), H * f)
        self.run_hp += H * f

    def two_stage(self, backup):
        """Low stage alone; both stages sharing the bin; or the high stage all the bin and the
        backup for the load above it."""
        L, H, R = self.L(), self.H(), self.R
        Q1, K1 = self.cell("lc"), self.cell("lp")
        if Q1 >= L:
            return self.low_alone(Q1, K1)
        Q2, K2 = self.cell("hc"), self.cell("hp")
        if L > Q2:
            self.whole_bin("Two Stage HP high", Q2, K2, ("t", "1.00"))
            return backup(Q2)
        # x of the hours at Q2 and 1 - x at Q1 deliver L: x = (L - Q1) / (Q2 - Q1).
        x = f32((L - Q1) / (Q2 - Q1))
        low = f32(1 - x)
        self.add_cost(R * H * K1 * 1.0 * low)
        self.hp_row("Two Stage HP low", Q1, K1, Q1 * 1000, ("f", low), H * low)
        self.run_hp += H * low
        self.add_cost(R * H * K2 * 1.0 * x)
        self.hp_row("Two Stage HP high", Q2, K2, (L - Q1) * 1000, ("f", x), H * x)
        self.run_hp += H * x

    def hp_two_elect(self):
        self.two_stage(lambda Q2: self.electric_backup(Q2, False))

    def hp_two_add(self):
        self.two_stage(self.fuel_backup)

    # ---- blower costs
    def blower(self):
        ex = self.ex
        R, P = self.R, number(ex["summer"])
        H1, H2, H3 = self.run_hp, self.run_furnace, self.run_cooling
        N = max(0.0, 8760 - (H1 + H2 + H3))

        def costs(w):
            fw, hw, cw, nw = (number(x) for x in w)
            furn = fw * R * H2 / 1000
            furn = furn + hw * R * H1 / 1000
            cool = cw * P * H3 / 1000
            cont = N * nw * R / 1000
            if ex["unit_type"] == "None":
                cont, cool = cont + cool, 0
            if ex["fuel"] == "None":
                cont, furn = cont + furn, 0
            return furn, cool, cont, (fw, hw)

        e = costs(ex["ecm"])
        c = costs(ex["conv"])
        flags = ex["flags"]
        cooling = self.k
        src = ex["source"]
        cool_flag = {"AriMfg": 8, "Mfg": 10}.get(src, 11)
        if ex["eer"] != "" or cool_flag in flags:
            cooling = self.k + e[1] + c[1]
        af = 0
        indoor_flag = {"Gama": 2, "Mfg": 4, "ManualElectric": 6}.get(ex["indoor"])
        if indoor_flag in flags:
            af = e[3][0] * R * H2 / 1000 + c[3][0] * R * H2 / 1000
        ah = 0
        hp_flag = {"AriMfg": 1, "Mfg": 5, "Manual": 7}.get(src)
        if hp_flag in flags:
            ah = e[3][1] * R * H1 / 1000 + c[3][1] * R * H1 / 1000
        heating = self.heating_total + af + ah
        self.costs = [e[0], e[1], e[2], c[0], c[1], c[2], cooling, heating]

    def comparison_furnace(self):
        ex = self.ex
        if ex["unit_type"] in HEAT_PUMPS or ex["fuel"] == "None" or self.v("first") == 0:
            return
        for t in range(1, 66):
            load = self.load_line[t]
            if ex["fuel"] == "Electric":
                eff = 100
            else:
                out = degree_output(load, self.v("first"), self.v("second"))
                eff = adj_afue(load, out, self.v("afue"), ex["modulating"])
            self.comparison[t] = (None, self.P / (eff / 100 * self.B) * 1000000, None)

    def run(self):
        fill_tables(self.ex)
        self.P, self.B, self.R = self.ex["rates"]
        self.cooling()
        self.heating()
        self.blower()
        self.comparison_furnace()
        return self


# ---------------------------------------------------------------- the four examples
# Station hours of bins 1 to 30, read from the sample weather data the installer lays down.
BINDATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, "data",
                       "sample", "rows", "wbin", "bindata.csv")


def station_hours(state, city):
    with open(BINDATA, newline="", encoding="utf-8") as f:
        for row in csv.DictReader(f):
            if row["state"] == state and row["city"] == city:
                return [int(row[str(5 * n - 40)]) for n in range(1, 31)]
    raise KeyError((state, city))


COLUMBUS_OH = station_hours("OH", "Columbus")
CHICAGO_IL = station_hours("IL", "Chicago")
MINNEAPOLIS_MN = station_hours("MN", "Minneapolis")

NA = {r: "NA" for r in range(8, 22)}


def stage(cap17="", cap47="", kw17="", kw47="", cop17="", cop47="", pressed=True):
    return {"cap17": box(cap17), "cap47": box(cap47), "kw17": box(kw17), "kw47": box(kw47),
            "cop17": box(cop17), "cop47": box(cop47), "pressed": pressed}


def table(values):
    return {8 + i: v for i, v in enumerate(values)}


EXAMPLES = [
    dict(name="airConditionerGasFurnace", system_name="Existing", celsius=False,
         unit_type="Air Conditioner", seer="13", eer="11", btuh="36000", source="AriMfg",
         mode="", manual=-1, ratings={"low": stage(), "high": stage()},
         tables={"hc": dict(NA), "hp": dict(NA), "lc": dict(NA), "lp": dict(NA)},
         fuel="Nat. Gas", first="110000", second="0", afue="80", modulating=0, indoor="Gama",
         loss=45000.0, design_loss=50000.0, gain=27000.0, heating_box="5", cooling_box="95",
         start_cooling=75, start_heating=65, rates=(1.2, 100000.0, 0.12), summer="0.14",
         ecm=("", "", "", ""), conv=("600", "", "900", "900"), flags={2},
         station=COLUMBUS_OH),
    dict(name="airToAirHeatPumpElectric", system_name="System 1", celsius=True,
         unit_type="Air to Air Heat Pump", seer="14", eer="", btuh="", source="Manual",
         mode="Operate Heat Pump Down to EBP", manual=-1,
         ratings={"low": stage(), "high": stage("20", "32", "2", "2.6")},
         tables={"hc": dict(NA), "hp": dict(NA), "lc": dict(NA), "lp": dict(NA)},
         fuel="Electric", first="34130", second="0", afue="100", modulating=0,
         indoor="ManualElectric", loss=45000.0, design_loss=50000.0, gain=27000.0,
         heating_box="-15", cooling_box="35", start_cooling=70, start_heating=60,
         rates=(0.11, 3413.0, 0.11), summer="0.13", ecm=("300", "600", "600", "150"),
         conv=("", "", "", ""), flags={7, 11}, station=COLUMBUS_OH),
    dict(name="twoStageHeatPumpGasFurnace", system_name="System 2", celsius=False,
         unit_type="Air to Air Heat Pump", seer="16", eer="12.5", btuh="36000", source="AriMfg",
         mode="Operate Heat Pump Down to TBP", manual=-1,
         ratings={"low": stage("15.2", "24.8", "1.45", "1.7"),
                  "high": stage("22.4", "35.6", "2.35", "2.9")},
         tables={"hc": table(["16.8", "18.6", "20.5", "22.4", "24.6", "26.9", "28.7", "30.4",
                              "32.9", "35.6", "37.8", "40.1", "42.0", "43.9"]),
                 "hp": table(["2.05", "2.15", "2.25", "2.35", "2.45", "2.55", "2.62", "2.7",
                              "2.8", "2.9", "2.98", "3.05", "3.12", "3.2"]),
                 "lc": table(["11.5", "12.6", "13.9", "15.2", "16.7", "18.3", "19.6", "20.9",
                              "22.8", "24.8", "26.1", "27.5", "28.6", "29.8"]),
                 "lp": table(["1.3", "1.35", "1.4", "1.45", "1.5", "1.55", "1.58", "1.62", "1.66",
                              "1.7", "1.74", "1.78", "1.81", "1.85"])},
         fuel="Nat. Gas", first="40000", second="60000", afue="95", modulating=0, indoor="Mfg",
         loss=48000.0, design_loss=50000.0, gain=30000.0, heating_box="0", cooling_box="90",
         start_cooling=80, start_heating=65, rates=(1.6, 100000.0, 0.10), summer="0.15",
         ecm=("250", "450", "500", "120"), conv=("", "", "", ""), flags={1, 4},
         station=CHICAGO_IL),
    dict(name="closedLoopGeothermalOil", system_name="System 3", celsius=False,
         unit_type="Ground Loop Geothermal/Closed Loop", seer="", eer="16.2", btuh="30000",
         source="Manual", mode="Set Manual Cutoff For Heat Pump", manual=2,
         ratings={"low": stage(),
                  "high": stage("30", "36", "2.5", "2.4", "3.6", "4.1", pressed=False)},
         tables={"hc": dict(NA), "hp": dict(NA), "lc": dict(NA), "lp": dict(NA)},
         fuel="Fuel Oil", first="70000", second="0", afue="84", modulating=0, indoor="Mfg",
         loss=42000.0, design_loss=46000.0, gain=24000.0, heating_box="-10", cooling_box="92",
         start_cooling=85, start_heating=55, rates=(3.2, 140000.0, 0.12), summer="0.14",
         ecm=("", "", "", ""), conv=("600", "600", "900", "900"), flags={7},
         station=MINNEAPOLIS_MN),
]


# ---------------------------------------------------------------- output


def c_str(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def c_num(x):
    return repr(float(x))


def c_cell(cell):
    kind, value = cell
    if kind == "t":
        return "{'t', 0, %s}" % c_str(value)
    if kind == "e":
        return "{'e', 0, nullptr}"
    return "{'%s', %s, nullptr}" % (kind, c_num(value))


def emit(calc, out):
    ex = calc.ex
    w = out.write
    w("inline ExpectedExample %s() {\n    ExpectedExample e;\n" % ex["name"])
    w("    e.coolingCaption = %s;\n" % c_str(calc.caption if calc.cooling_rows else ""))
    for key, rows in (("cooling", calc.cooling_rows), ("heating", calc.heating_rows)):
        w("    e.%sRows = {\n" % key)
        for row in rows:
            w("        {%s},\n" % ", ".join(c_cell(c) for c in row))
        w("    };\n")
    w("    e.loadLine = {%s};\n" % ", ".join(str(x) for x in calc.load_line))
    w("    e.binHours = {%s};\n" % ", ".join(str(x) for x in calc.hours))
    w("    e.runHours = {%s, %s, %s};\n" % (c_num(calc.run_hp), c_num(calc.run_furnace),
                                            c_num(calc.run_cooling)))
    w("    e.costs = {%s};\n" % ", ".join(c_num(x) for x in calc.costs))
    w("    e.coolingCost = %s;\n    e.heatingCostTotal = %s;\n" % (c_num(calc.k),
                                                                  c_num(calc.heating_total)))
    w("    e.tbpBin = %d;\n    e.ebpBin = %d;\n    e.cutoffBin = %d;\n"
      % (calc.tbp_bin, calc.ebp_bin, getattr(calc, "cutoff", 0)))
    w("    e.tbpText = %s;\n    e.ebpText = %s;\n" % (c_str(calc.tbp_text), c_str(calc.ebp_text)))
    w("    e.warnings = {%s};\n" % ", ".join(c_str(x) for x in calc.warnings))
    w("    e.comparison = {\n")
    for t in sorted(calc.comparison):
        hp, furnace, cop = calc.comparison[t]
        w("        {%d, %s, %s, %s},\n" % (t, "-1" if hp is None else c_num(hp), c_num(furnace),
                                           "-1" if cop is None else c_num(cop)))
    w("    };\n    return e;\n}\n\n")


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--check":
        import io
        text = io.StringIO()
        write_header(text)
        with open(sys.argv[2], encoding="utf-8") as f:
            if f.read() != text.getvalue():
                sys.exit("%s is not what worked_examples.py computes; regenerate it" % sys.argv[2])
        return
    write_header(sys.stdout)


def write_header(out):
    out.write("#pragma once\n\n// Generated by worked_examples.py from the four worked examples; "
              "do not edit.\n// clang-format off\n\n#include \"engine/WorkedExpectedTypes.h\"\n\n"
              "namespace corvalith::engine::worked {\n\n")
    for ex in EXAMPLES:
        emit(Calc(ex).run(), out)
    out.write("} // namespace corvalith::engine::worked\n")


if __name__ == "__main__":
    main()
