"""The calculator's Lennard-Jones viscosity, step for step and rounding for rounding.

Double-precision arithmetic on 32-bit operands and constants, rounded to the nearest 32-bit
float where the engine rounds (the collision integral and the viscosity). Python's floats are
doubles; math.exp and math.pow are the C library's, where the engine computes its own
correctly rounded exp and pow (engine/exact/), so the two part only where the C library rounds
an argument the other way. data/fit/check_calc.py checks the values velmora-calc shows against
these.
"""

import math
import struct


def f32(x):
    """The nearest 32-bit float to x, as a double (round to nearest, ties to even)."""
    return struct.unpack("<f", struct.pack("<f", x))[0]


# The collision-integral fit of Neufeld, Janzen and Aziz (1972), coefficients as 32-bit floats.
A, B, C = f32(1.16145), f32(0.14874), f32(0.52487)
D, E, F = f32(0.77320), f32(2.16178), f32(2.43787)
# The Chapman-Enskog coefficient enters as a double.
CHAPMAN_ENSKOG = 2.669e-6


def omega22(t, epsk):
    """Reduced collision integral at t (K) for the well depth epsk (K), rounded to 32 bits."""
    t_star = f32(t) / f32(epsk)
    return f32(A * math.pow(t_star, -B) + C * math.exp(-(D * t_star)) + E * math.exp(-(F * t_star)))


def mu_lj(molar_mass, sigma, epsk, t):
    """Viscosity in Pa s of a gas of molar mass (g/mol), sigma (angstrom), epsk (K) at t (K)."""
    s = f32(sigma)
    return f32(CHAPMAN_ENSKOG * math.sqrt(molar_mass * f32(t)) / (s * s * omega22(t, epsk)))
