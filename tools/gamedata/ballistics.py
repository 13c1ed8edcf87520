"""Point-mass exterior ballistics and armour penetration for the gun tables.

One drag law and one form factor serve every gun, so the figures of different calibres stay
consistent with each other. The form factor is fitted to a single documented range (see
GUNS in make_gamedata.py); penetration follows de Marre's formula for Krupp cemented (KC) belt
armour and for homogeneous deck steel.
"""

import math

G = 9.80665                 # m/s^2
RHO0 = 1.225                # air density at sea level, kg/m^3 (standard atmosphere)
T0 = 288.15                 # K at sea level
LAPSE = 0.0065              # K/m in the troposphere
YARD = 0.9144               # m
INCH = 0.0254               # m
LB = 0.45359237             # kg
FOOT = 0.3048               # m

# Drag coefficient of a period shell (2 crh head, flat base) against Mach number; a smooth
# curve of the usual shape with the transonic rise. Scaled by the fitted form factor.
CD_TABLE = [
    (0.0, 0.20), (0.7, 0.20), (0.85, 0.22), (0.95, 0.32), (1.0, 0.42), (1.1, 0.47),
    (1.3, 0.46), (1.6, 0.42), (2.0, 0.37), (2.5, 0.33), (3.0, 0.30), (4.0, 0.28),
]

# de Marre coefficients (metric form: v in m/s, mass in kg, calibre and plate in decimetres).
K_BELT = 2400.0     # KC face-hardened belt armour
K_DECK = 2100.0     # homogeneous deck steel resists less per inch than KC


def drag_coefficient(mach):
    if mach <= CD_TABLE[0][0]:
        return CD_TABLE[0][1]
    for (m0, c0), (m1, c1) in zip(CD_TABLE, CD_TABLE[1:]):
        if mach <= m1:
            return c0 + (c1 - c0) * (mach - m0) / (m1 - m0)
    return CD_TABLE[-1][1]


def trajectory(mass, calibre_m, v0, elevation_deg, form, dt=0.02):
    """Flight to the level of the muzzle: (range m, striking velocity m/s, angle of fall deg)."""
    area = math.pi * calibre_m * calibre_m / 4.0
    k = 0.5 * area * form / mass

    def accel(vx, vy, y):
        v = math.hypot(vx, vy)
        t = T0 - LAPSE * min(max(y, 0.0), 11000.0)
        rho = RHO0 * (t / T0) ** 4.256
        sound = math.sqrt(1.4 * 287.05 * t)
        f = k * rho * drag_coefficient(v / sound) * v
        return -f * vx, -f * vy - G

    a = math.radians(elevation_deg)
    x, y, vx, vy = 0.0, 0.0, v0 * math.cos(a), v0 * math.sin(a)
    while True:
        ax, ay = accel(vx, vy, y)
        mx, my = x + vx * dt / 2, y + vy * dt / 2
        mvx, mvy = vx + ax * dt / 2, vy + ay * dt / 2
        bx, by = accel(mvx, mvy, my)
        nx, ny = x + mvx * dt, y + mvy * dt
        nvx, nvy = vx + bx * dt, vy + by * dt
        if ny < 0.0 and vy < 0.0:
            f = y / (y - ny)
            rx = x + (nx - x) * f
            rvx = vx + (nvx - vx) * f
            rvy = vy + (nvy - vy) * f
            return rx, math.hypot(rvx, rvy), math.degrees(math.atan2(-rvy, rvx))
        x, y, vx, vy = nx, ny, nvx, nvy


def fit_form_factor(mass, calibre_m, v0, elevation_deg, range_m):
    """The form factor that carries the shell to the given range at the given elevation."""
    lo, hi = 0.3, 3.0
    for _ in range(40):
        mid = (lo + hi) / 2
        if trajectory(mass, calibre_m, v0, elevation_deg, mid)[0] > range_m:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


class RangeTable:
    """Striking conditions by range for one gun, from a family of trajectories up to the
    mounting's maximum elevation."""

    def __init__(self, mass, calibre_m, v0, max_elevation_deg, form):
        self.rows = []
        steps = max(40, int(max_elevation_deg * 4))
        for i in range(1, steps + 1):
            e = max_elevation_deg * i / steps
            self.rows.append(trajectory(mass, calibre_m, v0, e, form))
        self.max_range = self.rows[-1][0]

    def at(self, range_m):
        """(striking velocity, angle of fall) at the range, None beyond the maximum range."""
        if range_m > self.max_range:
            return None
        prev = (0.0, self.rows[0][1], 0.0)
        for row in self.rows:
            if range_m <= row[0]:
                f = (range_m - prev[0]) / (row[0] - prev[0])
                return prev[1] + (row[1] - prev[1]) * f, prev[2] + (row[2] - prev[2]) * f
            prev = row
        return None


def de_marre_inches(velocity, obliquity_deg, mass, calibre_m, k):
    """Plate thickness in inches that the shell just pierces at the given obliquity."""
    d_dm = calibre_m * 10.0
    t_dm = (velocity * math.cos(math.radians(obliquity_deg)) * math.sqrt(mass) /
            (k * d_dm ** 0.75)) ** (1.0 / 0.7)
    return t_dm * 0.1 / INCH
