"""The library of things the scenes are built from.

Each function sculpts into a Layer; colours are defaults that a scene may override.
"""
from .masonry import STONE, floor, pier, stone, stone_colour, wall
from .arches import arch, opening, ring
from .wood import WOOD, plank, planks
from .iron import IRON, bar, grate, rivet, strap
from .chains import chain, ring_bolt
from .cloth import rag
from .bones import BONE, bone, foot, hand, ribcage, skull
from .flames import torch_head
from .glass import glass_pane, shard
from .water import drip, puddle
from .gears import gear, gear_outline, pitch_radius
