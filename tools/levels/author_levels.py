#!/usr/bin/env python3
"""Authoring aid for the level layouts in assets/levels/.

Builds easy.txt, medium.txt and hard.txt from the shape library below, checks every layout
against the game's geometry and dealing rules, and prints a summary table.

    python3 tools/levels/author_levels.py              build, check, write the three files
    python3 tools/levels/author_levels.py --check      check the committed files only
    python3 tools/levels/author_levels.py --preview LevelHard12
    python3 tools/levels/author_levels.py --motifs     list the shape library with its uses

Coordinates are in half-tile units: a tile at (x, y) covers cells x..x+1, y..y+1.

Pictures are drawn one character per tile, one line per tile row. A line may start with '>'
(the row is shifted right by half a tile) and/or 'v' (shifted down by half a tile). '.' or a
space is empty, 'X' is a single tile, a digit 2..5 a stack of that many tiles.

A recipe adds layers on top of the picture, one letter per layer, each derived from the layer
just below it:
    h  half-step pyramid: the layer below shrunk by half a tile on every side
    x  shrunk by half a tile left and right only (tiles bridge two tiles below)
    y  shrunk by half a tile top and bottom only
    i  shrunk by a whole tile on every side (tiles sit straight on tiles below)
    s  the same tiles again (a wall or tower course)
    w  shrunk by half a tile left and right, keeping only rows that rest on two rows
"""

import argparse
import math
import os
import random
import sys
from concurrent.futures import ProcessPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT_DIR = os.path.join(ROOT, "assets", "levels")

MAX_COLS, MAX_ROWS = 30, 16
EASY_MAX_COLS, EASY_MAX_ROWS = 26, 14
MAX_FACES = 42
SEEDS = 200
MAX_ATTEMPTS_PER_SEED = 30
MEAN_RESTART_LIMIT = 1.0
# Our own margin: the game's random source differs from ours, so keep well clear of the limit.
MEAN_RESTART_TARGET = 0.6

DIFFICULTIES = {
    "E": dict(file="easy.txt", prefix="LevelEasy", count=60, tiles=(16, 72), layers=(1, 3)),
    "M": dict(file="medium.txt", prefix="LevelMedium", count=165, tiles=(60, 120), layers=(2, 4)),
    "H": dict(file="hard.txt", prefix="LevelHard", count=165, tiles=(110, 144), layers=(3, 5)),
}


# ----------------------------------------------------------------------------------------------
# Geometry


def tile_cells(tiles):
    out = set()
    for x, y in tiles:
        out.update(((x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1)))
    return out


def pack(mask, parity=None):
    """Fills a cell mask with tiles: first on the lattice of the given parity, so that a layer
    stays regular, then wherever a tile still fits, row by row."""
    if not mask:
        return frozenset()
    taken = set()
    tiles = []
    xs = [c[0] for c in mask]
    ys = [c[1] for c in mask]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    for par in ([parity] if parity is not None else []) + [None]:
        for y in range(y0, y1):
            if par is not None and (y - par[1]) % 2:
                continue
            for x in range(x0, x1):
                if par is not None and (x - par[0]) % 2:
                    continue
                quad = ((x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1))
                if all(c in mask and c not in taken for c in quad):
                    tiles.append((x, y))
                    taken.update(quad)
    return frozenset(tiles)


def dominant_parity(tiles):
    counts = {}
    for x, y in tiles:
        key = (x % 2, y % 2)
        counts[key] = counts.get(key, 0) + 1
    return max(sorted(counts), key=lambda k: counts[k])


def erode(cells, dx, dy):
    return {
        (x, y)
        for (x, y) in cells
        if all((x + i, y + j) in cells for i in range(-dx, dx + 1) for j in range(-dy, dy + 1))
    }


def next_layer(tiles, op):
    cells = tile_cells(tiles)
    px, py = dominant_parity(tiles)
    if op == "s":
        return frozenset(tiles)
    if op == "h":
        return pack(erode(cells, 1, 1), ((px + 1) % 2, (py + 1) % 2))
    if op == "x":
        return pack(erode(cells, 1, 0), ((px + 1) % 2, py))
    if op == "y":
        return pack(erode(cells, 0, 1), (px, (py + 1) % 2))
    if op == "i":
        return pack(erode(cells, 2, 2), (px, py))
    if op == "w":
        # Bridges only where a tile rests on two neighbours and the rows above and below are
        # also there, so the layer does not spill onto thin arms.
        inner = erode(cells, 1, 0) & erode(cells, 0, 2)
        return pack(inner, ((px + 1) % 2, py))
    if op == "c":
        return cover_layer(tiles)
    raise ValueError("unknown recipe letter " + op)


def clashes(tile, layer):
    x, y = tile
    return any((x + dx, y + dy) in layer for dx in (-1, 0, 1) for dy in (-1, 0, 1))


def cover_layer(lower):
    """A half-step layer, then extra tiles over whatever it left uncovered (thin arms, corners),
    so that the layer below has no free tile at the start."""
    upper = set(next_layer(lower, "h"))
    below = tile_cells(lower)

    def is_covered(t):
        return clashes(t, upper)

    for t in sorted(lower, key=lambda p: (p[1], p[0])):
        if is_covered(t):
            continue
        best, best_gain = None, 0
        for dy in (0, 1, -1):
            for dx in (0, 1, -1):
                p = (t[0] + dx, t[1] + dy)
                if not tile_cells([p]) <= below or clashes(p, upper):
                    continue
                gain = sum(1 for q in lower if abs(q[0] - p[0]) <= 1 and abs(q[1] - p[1]) <= 1
                           and not is_covered(q))
                if gain > best_gain:
                    best, best_gain = p, gain
        if best is not None:
            upper.add(best)
    return frozenset(upper)


def parse_picture(text):
    """Returns {(x, y): height} for a picture in the one-character-per-tile notation."""
    heights = {}
    lines = text.split("\n")
    while lines and not lines[0].strip():
        lines.pop(0)
    while lines and not lines[-1].strip():
        lines.pop()
    for row, line in enumerate(lines):
        line = line.strip()
        sx = sy = 0
        while line and line[0] in ">v":
            if line[0] == ">":
                sx = 1
            else:
                sy = 1
            line = line[1:]
        for col, ch in enumerate(line):
            if ch in ". ":
                continue
            if ch == "X":
                h = 1
            elif ch in "2345":
                h = int(ch)
            else:
                raise ValueError("bad picture character %r in %r" % (ch, line))
            heights[(2 * col + sx, 2 * row + sy)] = h
    return heights


def layers_from_heights(heights):
    top = max(heights.values())
    return [frozenset(p for p, h in heights.items() if h > layer) for layer in range(top)]


def normalise(layers):
    layers = [frozenset(l) for l in layers if l]
    xs = [x for l in layers for x, _ in l]
    ys = [y for l in layers for _, y in l]
    mx, my = min(xs), min(ys)
    return [frozenset((x - mx, y - my) for x, y in l) for l in layers]


def footprint(layers):
    xs = [x for l in layers for x, _ in l]
    ys = [y for l in layers for _, y in l]
    return max(xs) - min(xs) + 2, max(ys) - min(ys) + 2


def mirror_x(layers):
    w, _ = footprint(layers)
    return normalise([frozenset((w - 2 - x, y) for x, y in l) for l in layers])


def mirror_y(layers):
    _, h = footprint(layers)
    return normalise([frozenset((x, h - 2 - y) for x, y in l) for l in layers])


def canonical(layers):
    forms = []
    base = normalise(layers)
    for form in (base, mirror_x(base), mirror_y(base), mirror_x(mirror_y(base))):
        forms.append(tuple(tuple(sorted(l)) for l in form))
    return min(forms)


def is_symmetric_x(layers):
    base = normalise(layers)
    return base == mirror_x(base)


def remove_isolated(layers):
    """Drops an upper tile that has no neighbour on its own layer, nothing on top and rests on
    at most two tiles: such a lone tile is what most often leaves the deal with a single free
    tile. A peak centred on four tiles is kept."""
    layers = [set(l) for l in layers]
    changed = True
    while changed:
        changed = False
        for li in range(len(layers) - 1, 0, -1):
            upper = layers[li + 1] if li + 1 < len(layers) else set()
            for x, y in sorted(layers[li]):
                near = any((x + dx, y + dy) in layers[li]
                           for dx in range(-2, 3) for dy in range(-2, 3) if (dx, dy) != (0, 0))
                topped = any((x + dx, y + dy) in upper for dx in (-1, 0, 1) for dy in (-1, 0, 1))
                resting = sum((x + dx, y + dy) in layers[li - 1]
                              for dx in (-1, 0, 1) for dy in (-1, 0, 1))
                if not near and not topped and resting <= 2:
                    layers[li].discard((x, y))
                    changed = True
    return [frozenset(l) for l in layers if l]


# ----------------------------------------------------------------------------------------------
# The game's rules


def overlaps(layer):
    s = set(layer)
    return sorted({tuple(sorted(((x, y), (x + dx, y + dy))))
                   for x, y in s for dx in (-1, 0, 1) for dy in (-1, 0, 1)
                   if (dx, dy) != (0, 0) and (x + dx, y + dy) in s})


def unsupported(layers):
    bad = []
    for li in range(1, len(layers)):
        below = tile_cells(layers[li - 1])
        for t in sorted(layers[li]):
            if not tile_cells([t]) <= below:
                bad.append((li, t))
    return bad


class Board:
    """Neighbour tables for the free-tile rule, shared by the free count and the deal."""

    def __init__(self, layers):
        tiles = [(li, x, y) for li, l in enumerate(layers) for x, y in sorted(l)]
        index = {t: i for i, t in enumerate(tiles)}
        n = len(tiles)
        self.n = n
        self.below = [[] for _ in range(n)]
        self.left = [[] for _ in range(n)]
        self.right = [[] for _ in range(n)]
        self.cover0 = [0] * n
        for i, (li, x, y) in enumerate(tiles):
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    j = index.get((li + 1, x + dx, y + dy))
                    if j is not None:
                        self.cover0[i] += 1
                        self.below[j].append(i)
                j = index.get((li, x - 2, y + dx))
                if j is not None:
                    self.left[i].append(j)
                j = index.get((li, x + 2, y + dx))
                if j is not None:
                    self.right[i].append(j)
        self.left0 = [len(v) for v in self.left]
        self.right0 = [len(v) for v in self.right]

    def free_at_start(self):
        return sum(1 for i in range(self.n)
                   if self.cover0[i] == 0 and (self.left0[i] == 0 or self.right0[i] == 0))

    def deal_once(self, rng):
        """One reverse-play attempt; False when it ends with a single free tile."""
        n = self.n
        cov = self.cover0[:]
        lc = self.left0[:]
        rc = self.right0[:]
        pos = [-1] * n
        free = []
        for i in range(n):
            if cov[i] == 0 and (lc[i] == 0 or rc[i] == 0):
                pos[i] = len(free)
                free.append(i)
        alive = [True] * n
        remaining = n
        below, left, right = self.below, self.left, self.right
        randrange = rng.randrange

        def take(k):
            t = free[k]
            last = free.pop()
            if last != t:
                free[k] = last
                pos[last] = k
            pos[t] = -2
            return t

        def touch(i):
            if alive[i] and pos[i] == -1 and cov[i] == 0 and (lc[i] == 0 or rc[i] == 0):
                pos[i] = len(free)
                free.append(i)

        while remaining:
            if len(free) < 2:
                return False
            a = take(randrange(len(free)))
            b = take(randrange(len(free)))
            alive[a] = alive[b] = False
            remaining -= 2
            for t in (a, b):
                for i in below[t]:
                    cov[i] -= 1
                    touch(i)
                for i in right[t]:
                    lc[i] -= 1
                    touch(i)
                for i in left[t]:
                    rc[i] -= 1
                    touch(i)
        return True


def simulate(layers, seeds=SEEDS):
    """Failed attempts per seed before a deal succeeds (capped just past the limit)."""
    board = Board(layers)
    fails = []
    for seed in range(seeds):
        rng = random.Random(seed)
        f = 0
        while not board.deal_once(rng):
            f += 1
            if f > MAX_ATTEMPTS_PER_SEED:
                break
        fails.append(f)
    return fails


def simulate_key(layers_tuple):
    fails = simulate([frozenset(l) for l in layers_tuple])
    return sum(fails) / len(fails), max(fails)


# ----------------------------------------------------------------------------------------------
# Text format


def layers_to_rows(layers):
    w, h = footprint(layers)
    blocks = []
    for l in layers:
        grid = [["."] * w for _ in range(h)]
        for x, y in l:
            for cx, cy in ((x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1)):
                grid[cy][cx] = "#"
        blocks.append(["".join(r) for r in grid])
    return blocks


def format_level(asset, name, unique, layers):
    out = ["level " + asset, "name " + name, "unique %d" % unique]
    for li, rows in enumerate(layers_to_rows(layers)):
        out.append("layer %d" % li)
        out.extend(rows)
    out.append("end")
    return "\n".join(out) + "\n"


class FormatError(Exception):
    pass


def parse_layer(rows, where):
    claimed = set()
    tiles = []
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch != "#" or (x, y) in claimed:
                continue
            quad = ((x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1))
            for cx, cy in quad:
                if cy >= len(rows) or cx >= len(rows[cy]) or rows[cy][cx] != "#" or (cx, cy) in claimed:
                    raise FormatError("%s: '#' at column %d row %d cannot start a tile" % (where, x, y))
            claimed.update(quad)
            tiles.append((x, y))
    return frozenset(tiles)


def parse_file(path):
    levels = []
    cur = None
    rows = None
    with open(path) as f:
        lines = f.read().split("\n")
    for n, raw in enumerate(lines, 1):
        line = raw.rstrip()
        where = "%s:%d" % (os.path.basename(path), n)
        if rows is not None and line and line[0] in "#.":
            rows.append(line)
            continue
        if rows is not None:
            cur["layers"].append(parse_layer(rows, where))
            cur["widths"].update(len(r) for r in rows)
            cur["heights"].add(len(rows))
            rows = None
        if not line or line.startswith("#"):
            if cur is not None and line:
                raise FormatError(where + ": comment inside a level")
            continue
        word, _, rest = line.partition(" ")
        if word == "level":
            if cur is not None:
                raise FormatError(where + ": level inside a level")
            cur = dict(asset=rest, name=None, unique=None, layers=[], widths=set(), heights=set())
        elif cur is None:
            raise FormatError(where + ": text outside a level: " + line)
        elif word == "name":
            cur["name"] = rest
        elif word == "unique":
            cur["unique"] = int(rest)
        elif word == "layer":
            if int(rest) != len(cur["layers"]):
                raise FormatError(where + ": layers out of order")
            rows = []
        elif word == "end":
            levels.append(cur)
            cur = None
        else:
            raise FormatError(where + ": unknown line: " + line)
    if cur is not None or rows is not None:
        raise FormatError(path + ": unterminated level")
    return levels


# ----------------------------------------------------------------------------------------------
# Building a layout from a shape and a recipe


def axis_tiles(layer, width):
    return [t for t in layer if 2 * t[0] + 2 == width]


def make_even(layers):
    """Fixes an odd tile count without breaking the mirror symmetry: removes an uncovered tile
    on the axis (preferring tips), or else adds one on the axis where it rests fully on the
    layer below."""
    if sum(len(l) for l in layers) % 2 == 0:
        return layers, None
    w, h = footprint(layers)
    layers = [set(l) for l in layers]
    for li in range(len(layers) - 1, -1, -1):
        upper = layers[li + 1] if li + 1 < len(layers) else set()
        open_tiles = [t for t in layers[li] if not clashes(t, upper)]
        cands = axis_tiles(open_tiles, w)
        if cands:
            def score(t):
                x, y = t
                n = sum((x + dx, y + dy) in layers[li]
                        for dx in range(-2, 3) for dy in range(-2, 3) if (dx, dy) != (0, 0))
                return (n, -abs(2 * y + 2 - h), -y)
            t = min(cands, key=score)
            layers[li].discard(t)
            return [frozenset(l) for l in layers if l], "removed axis tile %s on layer %d" % (t, li)
    x = w // 2 - 1
    for li in range(len(layers) - 1, -1, -1):
        below = tile_cells(layers[li])
        target = layers[li + 1] if li + 1 < len(layers) else set()
        for y in sorted({t[1] for t in layers[li]}, key=lambda y: abs(2 * y + 2 - h)):
            for yy in (y, y + 1):
                p = (x, yy)
                if 2 * x + 2 == w and tile_cells([p]) <= below and not clashes(p, target):
                    target.add(p)
                    if li + 1 == len(layers):
                        layers.append(target)
                    return [frozenset(l) for l in layers if l], "added axis tile %s on layer %d" % (p, li + 1)
    top = layers[-1]
    t = max(top, key=lambda t: (t[1], t[0]))
    top.discard(t)
    return [frozenset(l) for l in layers if l], "ASYMMETRIC removal %s" % (t,)


def build_layers(shape, recipe):
    if callable(shape):
        shape = shape()
    if isinstance(shape, str):
        layers = layers_from_heights(parse_picture(shape))
    elif isinstance(shape, dict):
        layers = layers_from_heights(shape)
    else:
        layers = [frozenset(l) for l in shape]
    for op in recipe:
        nxt = next_layer(layers[-1], op)
        if not nxt:
            break
        layers.append(nxt)
    layers = normalise(remove_isolated(layers))
    layers, note = make_even(layers)
    return normalise(layers), note


class Motif:
    def __init__(self, key, family, shapes, variants, sym=True):
        self.key = key
        self.family = family
        self.shapes = shapes
        self.variants = variants
        self.sym = sym


MOTIFS = []


def motif(key, family, shapes, variants, sym=True):
    """variants: (difficulty, shape name, recipe, level name)."""
    if not isinstance(shapes, dict):
        shapes = {"": shapes}
    MOTIFS.append(Motif(key, family, shapes, variants, sym))


# ----------------------------------------------------------------------------------------------
# Parametric families. Each returns {(x, y): height}.


def rect(w, h):
    return {(2 * i, 2 * j): 1 for i in range(w) for j in range(h)}


def centered(counts, heights=None):
    """Rows of the given tile counts centred on one axis; a row whose count differs in parity
    from the widest row sits half a tile over, which gives slanted edges their steps."""
    width = max(counts)
    out = {}
    for j, c in enumerate(counts):
        start = width - c
        for k in range(c):
            out[(start + 2 * k, 2 * j)] = 1
    if heights:
        for (x, y), h in list(out.items()):
            out[(x, y)] = heights(x + 1 - width, y // 2, len(counts))
    return out


def frame(w, h, t=1):
    return {(2 * i, 2 * j): 1 for i in range(w) for j in range(h)
            if i < t or j < t or i >= w - t or j >= h - t}


def oval_counts(w, rows):
    out = []
    for j in range(rows):
        v = (j + 0.5 - rows / 2) / (rows / 2)
        out.append(max(1, int(round(w * math.sqrt(max(0.0, 1 - v * v)) + 0.35))))
    return out


def oval(w, rows):
    return centered(oval_counts(w, rows))


def spiral(w, h):
    """A square spiral of single-tile walls, one-tile corridors."""
    grid = set()
    x0, y0, x1, y1 = 0, 0, w - 1, h - 1
    while x0 <= x1 and y0 <= y1:
        for x in range(x0, x1 + 1):
            grid.add((x, y0))
        for y in range(y0, y1 + 1):
            grid.add((x1, y))
        if y1 - y0 >= 2:
            for x in range(x0, x1 + 1):
                grid.add((x, y1))
        if x1 - x0 >= 2 and y1 - y0 >= 4:
            for y in range(y0 + 2, y1 + 1):
                grid.add((x0, y))
        x0, y0, x1, y1 = x0 + 2, y0 + 2, x1 - 2, y1 - 2
        if x0 <= x1 and y0 <= y1:
            grid.add((x0 - 1, y0))
    return {(2 * x, 2 * y): 1 for x, y in grid}


def plus(w, h, arm_w, arm_h):
    """A cross: a horizontal bar arm_h rows tall and a vertical bar arm_w columns wide."""
    out = {}
    for i in range(w):
        for j in range(h):
            if abs(2 * i + 1 - w) < arm_w or abs(2 * j + 1 - h) < arm_h:
                out[(2 * i, 2 * j)] = 1
    return out


def saltire(w, h, thick):
    out = {}
    for j in range(h):
        t = j / (h - 1)
        for c in (t * (w - 1) * 2, (1 - t) * (w - 1) * 2):
            for k in range(thick):
                x = int(round(c - (thick - 1) + 2 * k))
                x = max(0, min(2 * (w - 1), x))
                out[(x, 2 * j)] = 1
    fixed = {}
    for (x, y) in sorted(out):
        if not any((x + dx, y) in fixed for dx in (-1, 1)):
            fixed[(x, y)] = 1
    return fixed


def brick(w, h, holes=()):
    """A wall of bricks: odd rows shifted by half a tile."""
    out = {}
    for j in range(h):
        n = w if j % 2 == 0 else w - 1
        for i in range(n):
            if (i, j) not in holes:
                out[(2 * i + (j % 2), 2 * j)] = 1
    return out


def stack_heights(shape, fn):
    """Replaces the heights of a shape by fn(x, y, w, h) (in tile units, centre-relative)."""
    xs = [x for x, _ in shape]
    ys = [y for _, y in shape]
    w, h = max(xs) + 2, max(ys) + 2
    return {(x, y): max(1, fn(x, y, w, h)) for (x, y) in shape}


# ----------------------------------------------------------------------------------------------
# Shape library: pictures drawn by hand, one character per tile.

PIC = {}

PIC["heart"] = dict(s="""
.XX.XX.
XXXXXXX
XXXXXXX
.XXXXX.
..XXX..
>..XX.
""", l="""
.XXX...XXX.
XXXXX.XXXXX
XXXXXXXXXXX
XXXXXXXXXXX
.XXXXXXXXX.
..XXXXXXX..
...XXXXX...
....XXX....
""")

PIC["star"] = dict(s="""
.....X.....
....XXX....
XXXXXXXXXXX
..XXXXXXX..
..XXX.XXX..
.XX.....XX.
""", l="""
.......X.......
......XXX......
XXXXXXXXXXXXXXX
.XXXXXXXXXXXXX.
...XXXXXXXXX...
...XXXXXXXXX...
..XXXX...XXXX..
.XXX.......XXX.
""")

PIC["hexagram"] = dict(l="""
>.....XX.....
....XXXXX....
XXXXXXXXXXXXX
>.XXXXXXXXXX.
XXXXXXXXXXXXX
....XXXXX....
>.....XX.....
""")

PIC["turtle"] = dict(s="""
...XXX...
X.XXXXX.X
.XXXXXXX.
.XXXXXXX.
X.XXXXX.X
....X....
""", l="""
......XXX......
.XX...XXX...XX.
..XXXXXXXXXXX..
...XXXXXXXXX...
...XXXXXXXXX...
..XXXXXXXXXXX..
.XX..XXXXX..XX.
.......X.......
""")

PIC["crab"] = dict(s="""
XX.......XX
X.X.....X.X
.XX.XXX.XX.
..XXXXXXX..
.XXXXXXXXX.
X..X...X..X
""", l="""
.XX.........XX.
X..X.......X..X
XX.X.......X.XX
..XX.XXXXX.XX..
...XXXXXXXXX...
.XXXXXXXXXXXXX.
X..XXXXXXXXX..X
..X..X...X..X..
""")

PIC["owl"] = dict(s="""
X.......X
XXXXXXXXX
X..XXX..X
X..X.X..X
XXXXXXXXX
.XX...XX.
""", l="""
.X.........X.
.XXXXXXXXXXX.
XX..XXXXX..XX
XX..XX.XX..XX
XXXXXXXXXXXXX
.XXXXXXXXXXX.
..XXXXXXXXX..
XXXXXXXXXXXXX
""")

PIC["butterfly"] = dict(s="""
XXX.....XXX
XXXX.X.XXXX
XXXXXXXXXXX
.XXXXXXXXX.
..XX.X.XX..
.XXX...XXX.
""", l="""
....X.....X....
XX...X...X...XX
XXXX..XXX..XXXX
XXXXXXXXXXXXXXX
.XXXXXXXXXXXXX.
...XXX.X.XXX...
..XXXX.X.XXXX..
...XX..X..XX...
""")

PIC["fish"] = dict(s="""
..XXXX...X
.XXXXXX.XX
X.XXXXXXXX
.XXXXXX.XX
..XXXX...X
""", l="""
....XXXXX......
..XXXXXXXXX...X
.XXXXXXXXXXX.XX
XX.XXXXXXXXXXXX
XXXXXXXXXXXXXXX
.XXXXXXXXXXX.XX
..XXXXXXXXX...X
....XXXXX......
""")

PIC["key"] = dict(s="""
XXX........
X.XXXXXXXXX
XXX....X.XX
""", l="""
.XXXX..........
XXXXXX.........
XX..XXXXXXXXXXX
XX..XXXXXXXXXXX
XXXXXX....XX.XX
.XXXX.....XX.X.
""")

PIC["crown"] = dict(s="""
X...X...X
XX.XXX.XX
XXXXXXXXX
XXXXXXXXX
""", l="""
X.....X.....X
XX...XXX...XX
XXX.XXXXX.XXX
XXXXXXXXXXXXX
XXXXXXXXXXXXX
.XXXXXXXXXXX.
""")

PIC["castle"] = dict(l="""
X.X..X.X.X..X.X
XXX..XXXXX..XXX
XXXX.XXXXX.XXXX
XXXXXXXXXXXXXXX
XXXXXXXXXXXXXXX
XXXXXX...XXXXXX
XXXXXX...XXXXXX
""", t="""
X.X.........X.X
222..X.X.X..222
222..XXXXX..222
222XXXXXXXXX222
222XXXXXXXXX222
222XXX...XXX222
222XXX...XXX222
""")

PIC["fortress"] = dict(l="""
33XXXXXXXXX33
33XXXXXXXXX33
XX.........XX
XX...222...XX
XX...222...XX
XX.........XX
33XXXXXXXXX33
33XXXXXXXXX33
""")

PIC["arch_bridge"] = dict(l="""
XXXXXXXXXXXXXXX
XXXXXXXXXXXXXXX
XXXX.......XXXX
XXX.........XXX
XX...........XX
XX...........XX
""")

PIC["aqueduct"] = dict(l="""
XXXXXXXXXXXXX
X..X..X..X..X
X..X..X..X..X
XXXXXXXXXXXXX
X...X...X...X
X...X...X...X
X...X...X...X
""")

PIC["sailboat"] = dict(s="""
....X.....
...XX.....
..XXX.X...
.XXXX.XX..
XXXXXXXXXX
.XXXXXXXX.
""", l="""
......X........
......XX.......
.....XXX.X.....
....XXXX.XX....
...XXXXX.XXX...
..XXXXXX.XXXX..
XXXXXXXXXXXXXXX
..XXXXXXXXXXX..
""")

PIC["galleon"] = dict(l="""
..X....X....X..
.XXX..XXX..XXX.
.XXX..XXX..XXX.
..X....X....X..
XXXXXXXXXXXXXXX
.XXXXXXXXXXXXX.
..XXXXXXXXXXX..
""")

PIC["anchor"] = dict(s="""
...XXX...
...X.X...
...XXX...
.XXXXXXX.
....X....
X...X...X
XX..X..XX
.XXXXXXX.
""")

PIC["bowl"] = dict(l="""
XXXXXXXXXXXXX
XXXXXXXXXXXXX
.XXXXXXXXXXX.
..XXXXXXXXX..
....XXXXX....
...XXXXXXX...
""")

PIC["trophy"] = dict(l="""
XXXXXXXXXXXXX
X.XXXXXXXXX.X
X.XXXXXXXXX.X
.XXXXXXXXXXX.
...XXXXXXX...
.....XXX.....
.....XXX.....
...XXXXXXX...
""")

PIC["bell"] = dict(s="""
...X...
..XXX..
..XXX..
.XXXXX.
XXXXXXX
...X...
""", l="""
.....X.....
....XXX....
...XXXXX...
...XXXXX...
..XXXXXXX..
.XXXXXXXXX.
XXXXXXXXXXX
.....X.....
""")

PIC["umbrella"] = dict(l="""
......XXX......
...XXXXXXXXX...
.XXXXXXXXXXXXX.
XXXXXXXXXXXXXXX
X.X.X..X..X.X.X
.......X.......
.....X.X.......
.....XXX.......
""")

PIC["rocket"] = dict(l="""
....X....
...XXX...
...XXX...
..XXXXX..
..XX.XX..
..XXXXX..
.XXXXXXX.
XX.XXX.XX
""")

PIC["airplane"] = dict(l="""
.......X.......
......XXX......
......XXX......
XXXXXXXXXXXXXXX
.XXXXXXXXXXXXX.
......XXX......
.....XXXXX.....
....XX.X.XX....
""")

PIC["house"] = dict(s="""
...X...
..XXX..
.XXXXX.
XXXXXXX
.X.X.X.
.XXXXX.
""", l="""
.....XXX.....
....XXXXX....
...XXXXXXX...
..XXXXXXXXX..
.XXXXXXXXXXX.
..XX.XXX.XX..
..XX.X.X.XX..
..XXXX.XXXX..
""")

PIC["pagoda"] = dict(l="""
......X......
....XXXXX....
..XXXXXXXXX..
....XXXXX....
.XXXXXXXXXXX.
...XXXXXXX...
XXXXXXXXXXXXX
..XXXXXXXXX..
""")

PIC["lighthouse"] = dict(l="""
...XXX...
..XXXXX..
...X.X...
...XXX...
...XXX...
..XXXXX..
..XXXXX..
XXXXXXXXX
""")

PIC["torii"] = dict(l="""
XXXXXXXXXXXXXXX
.XXXXXXXXXXXXX.
...X.......X...
.XXXXXXXXXXXXX.
...X.......X...
...X.......X...
..XXX.....XXX..
""")

PIC["shield"] = dict(s="""
XXXXXXX
XXXXXXX
XXXXXXX
.XXXXX.
..XXX..
""", l="""
XXXXXXXXXXX
XXXXXXXXXXX
XXXXXXXXXXX
XXXXXXXXXXX
.XXXXXXXXX.
.XXXXXXXXX.
..XXXXXXX..
....XXX....
""")

PIC["sword"] = dict(l="""
...X...........
...X...........
XXXXXXXXXXXXXX.
XXXXXXXXXXXXXXX
XXXXXXXXXXXXXX.
...X...........
...X...........
""")

PIC["hammer"] = dict(l="""
XXXXXXXXX....
XXXXXXXXXXX..
XXXXXXXXX....
....XXX......
....XXX......
....XXX......
....XXX......
....XXX......
""")

PIC["padlock"] = dict(l="""
...XXXXX...
..XX...XX..
..X.....X..
XXXXXXXXXXX
XXXXX.XXXXX
XXXXX.XXXXX
XXXXXXXXXXX
XXXXXXXXXXX
""")

PIC["gem"] = dict(s="""
.XXXXX.
XXXXXXX
.XXXXX.
>.XXXX.
>..XX..
""", l="""
...XXXXXXX...
.XXXXXXXXXXX.
XXXXXXXXXXXXX
.XXXXXXXXXXX.
>..XXXXXXXX..
>....XXXX....
>.....XX.....
""")

PIC["spade"] = dict(l="""
.....X.....
....XXX....
...XXXXX...
.XXXXXXXXX.
XXXXXXXXXXX
XXXXXXXXXXX
.XXX.X.XXX.
....XXX....
""")

PIC["club"] = dict(l="""
.....XXX.....
....XXXXX....
....XXXXX....
.XXX.XXX.XXX.
XXXXXXXXXXXXX
XXXXXXXXXXXXX
.XXX..X..XXX.
.....XXX.....
""")

PIC["dice"] = dict(l="""
XXXXXXXXX
X.XXXXX.X
XXXXXXXXX
XXXX.XXXX
XXXXXXXXX
X.XXXXX.X
XXXXXXXXX
""")

PIC["lantern"] = dict(l="""
....X....
..XXXXX..
.XXXXXXX.
XXXXXXXXX
XXXXXXXXX
.XXXXXXX.
..XXXXX..
....X....
""")

PIC["kite"] = dict(s="""
...X...
..XXX..
.XXXXX.
..XXX..
...X...
....X..
...X...
""")

PIC["balloon"] = dict(l="""
...XXXXX...
.XXXXXXXXX.
XXXXXXXXXXX
XXXXXXXXXXX
.XXXXXXXXX.
..XXXXXXX..
...X...X...
...XXXXX...
""")

PIC["gift"] = dict(l=["""
..XX...XX..
...XX.XX...
XXXXXXXXXXX
XXXXXXXXXXX
XXXXXXXXXXX
XXXXXXXXXXX
XXXXXXXXXXX
XXXXXXXXXXX
""", """
...........
...........
....XXX....
....XXX....
XXXXXXXXXXX
XXXXXXXXXXX
....XXX....
....XXX....
"""])

PIC["teapot"] = dict(l="""
......X........
....XXXXX......
X..XXXXXXX..XX.
XX.XXXXXXXXX..X
.XXXXXXXXXXX..X
..XXXXXXXXXXXX.
...XXXXXXXX....
""")

PIC["vase"] = dict(l="""
..XXXXXXX..
....XXX....
...XXXXX...
.XXXXXXXXX.
XXXXXXXXXXX
.XXXXXXXXX.
...XXXXX...
..XXXXXXX..
""")

PIC["note"] = dict(l="""
....XXXXXXX
....XXXXXXX
....X.....X
....X.....X
....X.....X
.XXXX..XXXX
XXXXX.XXXXX
.XXX...XXX.
""")

PIC["hourglass"] = dict(l="""
XXXXXXXXXXX
.XXXXXXXXX.
..XXXXXXX..
....XXX....
....XXX....
..XXXXXXX..
.XXXXXXXXX.
XXXXXXXXXXX
""")

PIC["gear"] = dict(l="""
...X..X..X...
..XXXXXXXXX..
XXXXXXXXXXXXX
.XXXX...XXXX.
.XXXX...XXXX.
XXXXXXXXXXXXX
..XXXXXXXXX..
...X..X..X...
""")

PIC["tent"] = dict(s="""
...X...
..XXX..
.XX.XX.
XXX.XXX
""", l="""
......X......
.....XXX.....
....XXXXX....
...XXX.XXX...
..XXX...XXX..
.XXXX...XXXX.
XXXXX...XXXXX
""")

PIC["igloo"] = dict(l="""
....XXXXX....
>..XXXXXXXX..
.XXXXXXXXXXX.
>XXXXXXXXXXXX
XXXXXX.XXXXXX
>XXXXX..XXXXX
XXXXX...XXXXX
""")

PIC["snowman"] = dict(s="""
..XXX..
.XXXXX.
..XXX..
.XXXXX.
XXXXXXX
.XXXXX.
""", l="""
...XXX...
..XXXXX..
...XXX...
..XXXXX..
.XXXXXXX.
XXXXXXXXX
XXXXXXXXX
.XXXXXXX.
""")

PIC["robot"] = dict(l="""
.....X.....
..XXXXXXX..
..X.XXX.X..
..XXXXXXX..
XXXXXXXXXXX
X.XXXXXXX.X
..XXX.XXX..
..XX...XX..
""")

PIC["infinity"] = dict(l="""
.XXX.....XXX.
XX..XX.XX..XX
XX...XXX...XX
XX..XX.XX..XX
.XXX.....XXX.
""")

PIC["arrow"] = dict(s="""
.....X...
.....XX..
XXXXXXXX.
XXXXXXXXX
XXXXXXXX.
.....XX..
.....X...
""", l="""
........X......
........XXX....
XXXXXXXXXXXXX..
XXXXXXXXXXXXXXX
XXXXXXXXXXXXX..
........XXX....
........X......
""")

PIC["chevron"] = dict(l="""
......X......
.....XXX.....
....XXXXX....
...XXX.XXX...
..XXX.X.XXX..
.XXX.XXX.XXX.
XXX.XXXXX.XXX
""")

PIC["pinwheel"] = dict(l="""
XXXX...X
XXXX..XX
...X.XXX
...XXXXX
XXXXX...
XXX.X...
XX..XXXX
X...XXXX
""")

PIC["labyrinth"] = dict(l="""
XXXXXXX.XXXXXXX
X.............X
X.XXXXX.XXXXX.X
X.X.........X.X
X.X.XXX.XXX.X.X
X.X.........X.X
X.XXXXXXXXXXX.X
X.............X
""")

PIC["mushroom"] = dict(s="""
..XXX..
.XXXXX.
XXXXXXX
..XXX..
.XXXXX.
""", l="""
....XXXXX....
..XXXXXXXXX..
.XXXXXXXXXXX.
XXXXXXXXXXXXX
XXXXXXXXXXXXX
....XXXXX....
....XXXXX....
...XXXXXXX...
""")

PIC["pine"] = dict(s="""
...X...
..XXX..
.XXXXX.
..XXX..
.XXXXX.
XXXXXXX
...X...
""", l="""
.....X.....
....XXX....
...XXXXX...
....XXX....
..XXXXXXX..
.XXXXXXXXX.
XXXXXXXXXXX
....XXX....
""")

PIC["palm"] = dict(l="""
..XXX...XXX..
.XX.XXXXX.XX.
X....XXX....X
.....XX......
......XX.....
......XX.....
.....XX......
...XXXXXXX...
""")

PIC["cactus"] = dict(l="""
....XX.....
.X..XX.....
.X..XX..X..
.XX.XX..X..
..XXXX.XX..
....XXXX...
....XX.....
..XXXXXX...
""")

PIC["apple"] = dict(s="""
...X...
....XX.
.XX.XX.
XXXXXXX
XXXXXXX
.XXXXX.
""", l="""
.....X.....
......XX...
.XXXX.XXXX.
XXXXXXXXXXX
XXXXXXXXXXX
XXXXXXXXXXX
.XXXXXXXXX.
..XXX.XXX..
""")

PIC["cherries"] = dict(l="""
........XX...
.......X.....
......X.X....
.....X...X...
.XXX.....XXX.
XXXXX...XXXXX
XXXXX...XXXXX
.XXX.....XXX.
""")

PIC["mountain"] = dict(l="""
....X..........
...XXX.....X...
..XXXXX...XXX..
.XXXXXXX.XXXXX.
XXXXXXXXXXXXXXX
XXXXXXXXXXXXXXX
""")

PIC["volcano"] = dict(l="""
.....X...X.....
......X.X......
.....XX.XX.....
....XXX.XXX....
...XXXXXXXXX...
..XXXXXXXXXXX..
.XXXXXXXXXXXXX.
XXXXXXXXXXXXXXX
""")

PIC["sun"] = dict(s="""
X...X...X
..XXXXX..
.XXXXXXX.
X.XXXXX.X
..XXXXX..
""", l="""
.X.....X.....X.
...X.XXXXX.X...
....XXXXXXX....
XX.XXXXXXXXX.XX
....XXXXXXX....
...X.XXXXX.X...
.X.....X.....X.
""")

PIC["moon"] = dict(s="""
..XXX.
.XX...
XX....
XX....
.XX...
..XXX.
""", l="""
...XXXX..
.XXXX....
XXXX.....
XXX......
XXX......
XXXX.....
.XXXX....
...XXXX..
""")

PIC["cloud"] = dict(l="""
.....XXX.......
...XXXXXXX.XX..
..XXXXXXXXXXXX.
.XXXXXXXXXXXXXX
XXXXXXXXXXXXXXX
.XXXXXXXXXXXXX.
""")

PIC["raindrop"] = dict(l="""
....X....
...XXX...
...XXX...
..XXXXX..
.XXXXXXX.
XXXXXXXXX
XXXXXXXXX
.XXXXXXX.
""")

PIC["snowflake"] = dict(l="""
..X.........X..
...XX..X..XX...
....XX.X.XX....
XXXXXXXXXXXXXXX
....XX.X.XX....
...XX..X..XX...
..X.........X..
""")

PIC["lightning"] = dict(l="""
.....XXXX
....XXXX.
...XXXX..
..XXXXXXX
.....XXX.
....XXX..
...XX....
..X......
""")

PIC["saturn"] = dict(l="""
.....XXXXX.....
...XXXXXXXXX...
XXXXXXXXXXXXXXX
.XXXXXXXXXXXXX.
XXXXXXXXXXXXXXX
...XXXXXXXXX...
.....XXXXX.....
""")

PIC["letter_a"] = dict(l="""
..XXXX..
.XXXXXX.
XXX..XXX
XX....XX
XXXXXXXX
XXXXXXXX
XX....XX
XX....XX
""")

PIC["letter_e"] = dict(l="""
XXXXXXX
XXXXXXX
XX.....
XXXXXX.
XXXXXX.
XX.....
XXXXXXX
XXXXXXX
""")

PIC["letter_h"] = dict(l="""
XX....XX
XX....XX
XX....XX
XXXXXXXX
XXXXXXXX
XX....XX
XX....XX
XX....XX
""")

PIC["letter_m"] = dict(l="""
XX......XX
XXX....XXX
XXXX..XXXX
XX.XXXX.XX
XX..XX..XX
XX......XX
XX......XX
XX......XX
""")

PIC["letter_s"] = dict(l="""
.XXXXXX.
XXXXXXXX
XX......
XXXXXXX.
.XXXXXXX
......XX
XXXXXXXX
.XXXXXX.
""")

PIC["letter_t"] = dict(l="""
XXXXXXXXXX
XXXXXXXXXX
....XX....
....XX....
....XX....
....XX....
....XX....
....XX....
""")

PIC["letter_w"] = dict(l="""
XX........XX
XX........XX
XX...XX...XX
XX..XXXX..XX
XX.XX..XX.XX
XXXX....XXXX
XXX......XXX
XX........XX
""")

PIC["letter_z"] = dict(l="""
XXXXXXXX
XXXXXXXX
.....XXX
....XXX.
...XXX..
..XXX...
XXXXXXXX
XXXXXXXX
""")

PIC["letter_k"] = dict(l="""
XX....XX
XX...XX.
XX..XX..
XXXXX...
XXXXX...
XX..XX..
XX...XX.
XX....XX
""")

PIC["letter_c"] = dict(l="""
..XXXXX.
.XXXXXXX
XXX.....
XX......
XX......
XXX.....
.XXXXXXX
..XXXXX.
""")

PIC["letter_y"] = dict(l="""
XX....XX
XXX..XXX
.XXXXXX.
..XXXX..
...XX...
...XX...
...XX...
...XX...
""")

PIC["word_hi"] = dict(s="""
X...X.XXX
X...X..X.
XXXXX..X.
X...X..X.
X...X.XXX
""")

PIC["word_ok"] = dict(s="""
.XXX..X..X
X...X.X.X.
X...X.XX..
X...X.X.X.
.XXX..X..X
""")

PIC["elephant"] = dict(l="""
.XXXX..........
XXXXXXXXXXXXX..
XXXXXXXXXXXXXX.
XXXXXXXXXXXXXXX
X.XXXXXXXXXXXX.
X.XXXXXXXXXXXX.
X..XX.XX.XX.XX.
XX.XX.XX.XX.XX.
""")

PIC["whale"] = dict(l="""
.....X.X.......
......X........
..XXXXXXXX...XX
.XXXXXXXXXXX.X.
XXXXXXXXXXXXXX.
XXXXXXXXXXXXX..
.XXXXXXXXXX....
""")

PIC["octopus"] = dict(l="""
....XXXXX....
..XXXXXXXXX..
..XX.XXX.XX..
..XXXXXXXXX..
.XXXXXXXXXXX.
X.X.X.X.X.X.X
X.X.X.X.X.X.X
.X..X...X..X.
""")

PIC["rabbit"] = dict(l="""
..XX...XX..
..XX...XX..
..XX...XX..
..XXXXXXX..
.XXXXXXXXX.
.XX.XXX.XX.
.XXXXXXXXX.
..XXXXXXX..
""")

PIC["frog"] = dict(l="""
.XXX.....XXX.
XX.XX...XX.XX
XXXXXXXXXXXXX
XXXXXXXXXXXXX
XXX.......XXX
.XXXXXXXXXXX.
..XXXXXXXXX..
""")

PIC["bat"] = dict(l="""
X.....X.X.....X
XX....XXX....XX
XXXX..XXX..XXXX
XXXXXXXXXXXXXXX
.XXXXXXXXXXXXX.
..XX.XX.XX.XX..
""")

PIC["duck"] = dict(l="""
..XXX........
.XXXXX.......
XXX.XX.......
.XXXXX.....X.
...XXXXXXXXX.
..XXXXXXXXXXX
...XXXXXXXXX.
""")

PIC["penguin"] = dict(l="""
...XXX...
..XX.XX..
..XXXXX..
.XXXXXXX.
XXXXXXXXX
.XXXXXXX.
.XXXXXXX.
..XX.XX..
""")

PIC["fox"] = dict(l="""
X...........X
XX.........XX
XXX.XXXXX.XXX
XXXXXXXXXXXXX
.XXX.XXX.XXX.
..XXXXXXXXX..
....XXXXX....
......X......
""")

PIC["ladybug"] = dict(l="""
....XXX....
..XXXXXXX..
.XXXX.XXXX.
XXXXXXXXXXX
XX.XXXXX.XX
XXXXXXXXXXX
.XXX.X.XXX.
..XXXXXXX..
""")

PIC["spider"] = dict(l="""
X.....XXX.....X
.X...XXXXX...X.
..XX.XXXXX.XX..
....XXXXXXX....
..XX.XXXXX.XX..
.X...XXXXX...X.
X.....XXX.....X
""")

PIC["dragonfly"] = dict(l="""
.......X.......
XXXXX.XXX.XXXXX
.XXXXXXXXXXXXX.
XXXXX.XXX.XXXXX
.......X.......
.......X.......
.......X.......
.......X.......
""")

PIC["swan"] = dict(l="""
.XX..........
XXXX.........
X.XX.........
...XX........
...XX...XX...
..XXX.XXXXX..
..XXXXXXXXXXX
...XXXXXXXXX.
""")

PIC["bone"] = dict(s="""
XX.....XX
.XXXXXXX.
XX.....XX
""", l="""
.XX.........XX.
XXXX.......XXXX
.XXXXXXXXXXXXX.
.XXXXXXXXXXXXX.
XXXX.......XXXX
.XX.........XX.
""")

PIC["paw"] = dict(l="""
...XX...XX...
...XX...XX...
XX.........XX
XX..XXXXX..XX
...XXXXXXX...
..XXXXXXXXX..
..XXXXXXXXX..
...XXX.XXX...
""")

PIC["locomotive"] = dict(l="""
..XX...........
..XX......XXXXX
XXXXXXXXX.X...X
XXXXXXXXXXXXXXX
XXXXXXXXXXXXXXX
.XX..XX..XX.XX.
""")

PIC["car"] = dict(l="""
....XXXXXX.....
...XX.XX.XX....
.XXXXXXXXXXXXX.
XXXXXXXXXXXXXXX
XXXXXXXXXXXXXXX
..XX......XX...
""")

PIC["submarine"] = dict(l="""
......XX.......
.....XXXX......
..XXXXXXXXXXX..
.XX.X.X.X.XXXXX
..XXXXXXXXXXX.X
""")

PIC["twin_towers"] = dict(l="""
.333.....333.
.333.....333.
.333XXXXX333.
.333.....333.
XXXXXXXXXXXXX
XXXXXXXXXXXXX
""")

PIC["colosseum"] = dict(l="""
....3333333....
..33222222233..
.3322.....2233.
.322.......223.
.3322.....2233.
..33222222233..
....3333333....
""")
