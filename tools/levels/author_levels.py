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


def pack(mask, seeds=()):
    """Fills a cell mask with tiles: first at the seed positions (the lattice of the layer
    below, shifted), so that a layer stays regular, then wherever a tile still fits, row by
    row."""
    if not mask:
        return frozenset()
    taken = set()
    tiles = []

    def place(x, y):
        quad = ((x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1))
        if all(c in mask and c not in taken for c in quad):
            tiles.append((x, y))
            taken.update(quad)

    for x, y in sorted(seeds, key=lambda p: (p[1], p[0])):
        place(x, y)
    xs = [c[0] for c in mask]
    ys = [c[1] for c in mask]
    for y in range(min(ys), max(ys)):
        for x in range(min(xs), max(xs)):
            place(x, y)
    return frozenset(tiles)


def shifted(tiles, dx, dy):
    return [(x + dx, y + dy) for x, y in tiles]


def erode(cells, dx, dy):
    return {
        (x, y)
        for (x, y) in cells
        if all((x + i, y + j) in cells for i in range(-dx, dx + 1) for j in range(-dy, dy + 1))
    }


def next_layer(tiles, op):
    cells = tile_cells(tiles)
    if op == "s":
        return frozenset(tiles)
    if op == "h":
        return pack(erode(cells, 1, 1), shifted(tiles, 1, 1))
    if op == "x":
        return pack(erode(cells, 1, 0), shifted(tiles, 1, 0))
    if op == "y":
        return pack(erode(cells, 0, 1), shifted(tiles, 0, 1))
    if op == "i":
        return pack(erode(cells, 2, 2), tiles)
    if op == "v":
        # Half a tile down, a whole tile in from the sides: keeps a honeycomb lattice (and its
        # mirror symmetry) from one layer to the next.
        return pack(erode(cells, 2, 1), shifted(tiles, 0, 1))
    if op == "w":
        # Bridges only where a tile rests on two neighbours and the rows above and below are
        # also there, so the layer does not spill onto thin arms.
        return pack(erode(cells, 1, 0) & erode(cells, 0, 2), shifted(tiles, 1, 0))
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
    hexed = bool(lines) and lines[0].strip() == "@hex"
    if hexed:
        lines = lines[1:]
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
            heights[(2 * col + sx, 2 * row + sy + (col % 2 if hexed else 0))] = h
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
    for li in list(range(len(layers) - 2, -1, -1)) + [len(layers) - 1]:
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
    elif shape and isinstance(shape[0], str):
        layers = [frozenset(parse_picture(p)) for p in shape]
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


def hexcols(counts, centre=None):
    """Columns of the given tile counts, odd columns half a tile lower (a honeycomb lattice),
    centred on one row. Columns whose count has the wrong parity sit half a tile low."""
    if centre is None:
        centre = max(counts) + 1
    out = {}
    for c, k in enumerate(counts):
        y0 = centre - k
        if (y0 - c % 2) % 2:
            y0 += 1
        for j in range(k):
            out[(2 * c, y0 + 2 * j)] = 1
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

PIC["elephant"] = {}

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
....2222222....
..22XXXXXXX22..
.22XX.....XX22.
.2XX.......XX2.
.22XX.....XX22.
..22XXXXXXX22..
....2222222....
""")




# Compact versions for the hard list: chunky outlines whose rows end where the layer above
# can cover them, so that few tiles are free at the start.

PIC.setdefault('heart', {})["k"] = """
.XXX...XXX.
XXXXX.XXXXX
XXXXXXXXXXX
XXXXXXXXXXX
.XXXXXXXXX.
..XXXXXXX..
"""

PIC.setdefault('star', {})["k"] = """
......X......
.....XXX.....
XXXXXXXXXXXXX
.XXXXXXXXXXX.
..XXXXXXXXX..
..XXXX.XXXX..
.XXX.....XXX.
"""

PIC.setdefault('turtle', {})["k"] = """
....XXXXX....
.X.XXXXXXX.X.
XXXXXXXXXXXXX
XXXXXXXXXXXXX
XXXXXXXXXXXXX
.X.XXXXXXX.X.
....XXXXX....
"""

PIC.setdefault('crab', {})["k"] = """
XX.........XX
XXX.......XXX
.XXX.XXX.XXX.
..XXXXXXXXX..
.XXXXXXXXXXX.
XXXXXXXXXXXXX
X.X.XXXXX.X.X
"""

PIC.setdefault('owl', {})["k"] = """
X.........X
XXXXXXXXXXX
XX..XXX..XX
XX..XXX..XX
XXXXXXXXXXX
.XXXXXXXXX.
..XXXXXXX..
"""

PIC.setdefault('butterfly', {})["k"] = """
XXX.......XXX
XXXXX.X.XXXXX
XXXXXXXXXXXXX
.XXXXXXXXXXX.
..XXXX.XXXX..
.XXXX...XXXX.
"""

PIC.setdefault('fish', {})["k"] = """
...XXXXX....X
.XXXXXXXXX.XX
XXXXXXXXXXXXX
XXXXXXXXXXXXX
.XXXXXXXXX.XX
...XXXXX....X
"""

PIC.setdefault('key', {})["k"] = """
.XXX...........
XXXXXXXXXXXXXXX
XX.XXXXXXXXXXXX
XXXXX.....XX.XX
.XXX......XX.XX
"""

PIC.setdefault('crown', {})["k"] = """
X.....X.....X
XX...XXX...XX
XXX.XXXXX.XXX
XXXXXXXXXXXXX
XXXXXXXXXXXXX
XXXXXXXXXXXXX
"""

PIC.setdefault('shield', {})["k"] = """
XXXXXXXXXX
XXXXXXXXXX
XXXXXXXXXX
XXXXXXXXXX
.XXXXXXXX.
..XXXXXX..
"""

PIC.setdefault('castle', {})["k"] = """
X.X.X...X.X.X
XXXXX...XXXXX
XXXXXXXXXXXXX
XXXXXXXXXXXXX
XXXXXX.XXXXXX
XXXXX...XXXXX
"""

PIC.setdefault('arch_bridge', {})["k"] = """
XXXXXXXXXXXXXXX
XXXXXXXXXXXXXXX
XXXXX.....XXXXX
XXXX.......XXXX
XXX.........XXX
"""

PIC.setdefault('galleon', {})["k"] = """
..X....X....X..
.XXX..XXX..XXX.
.XXX..XXX..XXX.
XXXXXXXXXXXXXXX
.XXXXXXXXXXXXX.
..XXXXXXXXXXX..
"""

PIC.setdefault('bowl', {})["k"] = """
XXXXXXXXXXXXX
XXXXXXXXXXXXX
XXXXXXXXXXXXX
.XXXXXXXXXXX.
...XXXXXXX...
..XXXXXXXXX..
"""

PIC.setdefault('trophy', {})["k"] = """
XXXXXXXXXXX
XXXXXXXXXXX
.XXXXXXXXX.
...XXXXX...
....XXX....
..XXXXXXX..
..XXXXXXX..
"""

PIC.setdefault('bell', {})["k"] = """
....XXX....
...XXXXX...
..XXXXXXX..
..XXXXXXX..
.XXXXXXXXX.
XXXXXXXXXXX
XXXXXXXXXXX
"""

PIC.setdefault('house', {})["k"] = """
....XXX....
...XXXXX...
..XXXXXXX..
.XXXXXXXXX.
XXXXXXXXXXX
.XXXXXXXXX.
.XXXXXXXXX.
"""

PIC.setdefault('pagoda', {})["k"] = """
....XXXXX....
..XXXXXXXXX..
...XXXXXXX...
XXXXXXXXXXXXX
.XXXXXXXXXXX.
.XXXXXXXXXXX.
"""

PIC.setdefault('padlock', {})["k"] = """
..XXXXX..
.XX...XX.
XXXXXXXXX
XXXXXXXXX
XXXXXXXXX
XXXXXXXXX
XXXXXXXXX
"""

PIC.setdefault('gem', {})["k"] = """
..XXXXXXXXX..
XXXXXXXXXXXXX
XXXXXXXXXXXXX
.XXXXXXXXXXX.
>.XXXXXXXXXX.
>...XXXXXX...
"""

PIC.setdefault('spade', {})["k"] = """
....XXX....
..XXXXXXX..
.XXXXXXXXX.
XXXXXXXXXXX
XXXXXXXXXXX
.XXX.X.XXX.
...XXXXX...
"""

PIC.setdefault('club', {})["k"] = """
....XXXXX....
....XXXXX....
.XXX.XXX.XXX.
XXXXXXXXXXXXX
XXXXXXXXXXXXX
.XXX.XXX.XXX.
....XXXXX....
"""

PIC.setdefault('lantern', {})["k"] = """
...XXXXX...
.XXXXXXXXX.
XXXXXXXXXXX
XXXXXXXXXXX
XXXXXXXXXXX
.XXXXXXXXX.
...XXXXX...
"""

PIC.setdefault('balloon', {})["k"] = """
..XXXXXXX..
.XXXXXXXXX.
XXXXXXXXXXX
XXXXXXXXXXX
.XXXXXXXXX.
...XXXXX...
....XXX....
"""

PIC.setdefault('gift', {})["k"] = """
..XXX.XXX..
XXXXXXXXXXX
XXXXXXXXXXX
XXXXXXXXXXX
XXXXXXXXXXX
XXXXXXXXXXX
"""

PIC.setdefault('teapot', {})["k"] = """
.....XXX......
...XXXXXXX....
XX.XXXXXXXX.XX
XXXXXXXXXXXX.X
.XXXXXXXXXXXXX
...XXXXXXXX...
"""

PIC.setdefault('vase', {})["k"] = """
..XXXXXXX..
...XXXXX...
.XXXXXXXXX.
XXXXXXXXXXX
XXXXXXXXXXX
.XXXXXXXXX.
..XXXXXXX..
"""

PIC.setdefault('hourglass', {})["k"] = """
XXXXXXXXXXX
XXXXXXXXXXX
.XXXXXXXXX.
...XXXXX...
.XXXXXXXXX.
XXXXXXXXXXX
XXXXXXXXXXX
"""

PIC.setdefault('gear', {})["k"] = """
..X..X..X..
.XXXXXXXXX.
XXXXXXXXXXX
XXXXX.XXXXX
XXXXXXXXXXX
.XXXXXXXXX.
..X..X..X..
"""

PIC.setdefault('igloo', {})["k"] = """
...XXXXXXX...
.XXXXXXXXXXX.
XXXXXXXXXXXXX
XXXXXXXXXXXXX
XXXXX...XXXXX
"""

PIC.setdefault('snowman', {})["k"] = """
...XXXXX...
...XXXXX...
..XXXXXXX..
.XXXXXXXXX.
XXXXXXXXXXX
XXXXXXXXXXX
.XXXXXXXXX.
"""

PIC.setdefault('robot', {})["k"] = """
..XXXXXXX..
..XXXXXXX..
XXXXXXXXXXX
XXXXXXXXXXX
XXXXXXXXXXX
..XXX.XXX..
..XXX.XXX..
"""

PIC.setdefault('mushroom', {})["k"] = """
...XXXXXXX...
.XXXXXXXXXXX.
XXXXXXXXXXXXX
XXXXXXXXXXXXX
....XXXXX....
...XXXXXXX...
"""

PIC.setdefault('apple', {})["k"] = """
......X....
.XXXX.XXXX.
XXXXXXXXXXX
XXXXXXXXXXX
XXXXXXXXXXX
.XXXXXXXXX.
..XXX.XXX..
"""

PIC.setdefault('cloud', {})["k"] = """
....XXXX.......
..XXXXXXXX.XX..
.XXXXXXXXXXXXX.
XXXXXXXXXXXXXXX
XXXXXXXXXXXXXXX
"""

PIC.setdefault('volcano', {})["k"] = """
.....XX.XX.....
....XXX.XXX....
...XXXXXXXXX...
..XXXXXXXXXXX..
.XXXXXXXXXXXXX.
XXXXXXXXXXXXXXX
"""

PIC.setdefault('mountain', {})["k"] = """
...XX..........
..XXXX....XX...
.XXXXXX..XXXX..
XXXXXXXXXXXXXX.
XXXXXXXXXXXXXXX
"""

PIC.setdefault('saturn', {})["k"] = """
....XXXXX....
..XXXXXXXXX..
XXXXXXXXXXXXX
XXXXXXXXXXXXX
..XXXXXXXXX..
....XXXXX....
"""

PIC.setdefault('raindrop', {})["k"] = """
....XX....
...XXXX...
..XXXXXX..
.XXXXXXXX.
XXXXXXXXXX
XXXXXXXXXX
.XXXXXXXX.
"""

PIC.setdefault('moon', {})["k"] = """
..XXXXX..
.XXXX....
XXXX.....
XXXX.....
XXXX.....
.XXXX....
..XXXXX..
"""

PIC.setdefault('elephant', {})["k"] = """
.XXXX........
XXXXXXXXXXXX.
XXXXXXXXXXXXX
XXXXXXXXXXXX.
X.XXXXXXXXXX.
X.XXX..XX.XX.
"""

PIC.setdefault('whale', {})["k"] = """
.XXXXXXXX...XX
XXXXXXXXXXX.XX
XXXXXXXXXXXXX.
XXXXXXXXXXXX..
.XXXXXXXXX....
"""

PIC.setdefault('frog', {})["k"] = """
.XXX.....XXX.
XXXXX...XXXXX
XXXXXXXXXXXXX
XXXXXXXXXXXXX
XXXXXXXXXXXXX
.XXXXXXXXXXX.
"""

PIC.setdefault('penguin', {})["k"] = """
..XXXXX..
.XXXXXXX.
.XXXXXXX.
XXXXXXXXX
XXXXXXXXX
XXXXXXXXX
.XX...XX.
"""

PIC.setdefault('fox', {})["k"] = """
XX.......XX
XXX.....XXX
XXXXXXXXXXX
XXXXXXXXXXX
.XXXXXXXXX.
..XXXXXXX..
....XXX....
"""

PIC.setdefault('ladybug', {})["k"] = """
....XXX....
..XXXXXXX..
.XXXXXXXXX.
XXXXXXXXXXX
XXXXXXXXXXX
.XXXXXXXXX.
..XXXXXXX..
"""

PIC.setdefault('paw', {})["k"] = """
..XX..XX..
..XX..XX..
XX......XX
XX.XXXX.XX
..XXXXXX..
.XXXXXXXX.
.XXXXXXXX.
"""

PIC.setdefault('locomotive', {})["k"] = """
.XX......XXXX
.XX......XXXX
XXXXXXXXXXXXX
XXXXXXXXXXXXX
XXXXXXXXXXXXX
.XX.XX..XX.XX
"""

PIC.setdefault('car', {})["k"] = """
...XXXXXXX....
..XXXXXXXXX...
XXXXXXXXXXXXXX
XXXXXXXXXXXXXX
.XX.......XX..
"""

PIC.setdefault('submarine', {})["k"] = """
.....XX.......
....XXXX......
.XXXXXXXXXXX.X
XXXXXXXXXXXXXX
XXXXXXXXXXXXXX
.XXXXXXXXXXX.X
"""

PIC.setdefault('temple', {})["k"] = """
......X......
....XXXXX....
..XXXXXXXXX..
XXXXXXXXXXXXX
.X.X.X.X.X.X.
.X.X.X.X.X.X.
XXXXXXXXXXXXX
"""

PIC.setdefault('tortoise', {})["k"] = """
@hex
...XXXXXXX...
.XXXXXXXXXXX.
XXXXXXXXXXXXX
XXXXXXXXXXXXX
XXXXXXXXXXXXX
.XXXXXXXXXXX.
"""


# Parametric shapes in several sizes.

PIC["pyramid"] = dict(s=rect(6, 4), m=rect(8, 5), l=rect(9, 6), k=rect(10, 5), t=rect(8, 6))
PIC["ziggurat"] = dict(m=rect(9, 6), l=rect(11, 7), k=rect(13, 7))
PIC["diamond"] = dict(s=centered([1, 3, 5, 7, 5, 3, 1]), m=centered([2, 5, 8, 11, 8, 5, 2]),
                      l=centered([3, 6, 9, 12, 9, 6, 3]))
PIC["crystal"] = dict(s=hexcols([1, 2, 3, 4, 5, 4, 3, 2, 1]),
                      l=hexcols([1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1]),
                      k=hexcols([1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1]))
PIC["hexagon"] = dict(s=centered([4, 5, 6, 5, 4]), m=centered([5, 6, 7, 8, 7, 6, 5]),
                      l=centered([7, 8, 9, 10, 9, 8, 7]), k=centered([6, 7, 8, 9, 9, 8, 7, 6]))
PIC["octagon"] = dict(s=centered([3, 5, 5, 5, 3]), m=centered([5, 7, 9, 9, 9, 7, 5]),
                      k=centered([6, 8, 10, 10, 10, 8, 6]))
PIC["pebble"] = dict(s=oval(7, 5), m=oval(11, 7), k=oval(12, 6))
PIC["frame"] = dict(s=frame(7, 5), m=frame(10, 7), l=frame(13, 8, 2))
PIC["spiral"] = dict(s=spiral(7, 5), m=spiral(11, 7), l=spiral(15, 8))
PIC["cross"] = dict(s=plus(7, 5, 3, 1), m=plus(11, 7, 3, 3), l=plus(13, 8, 5, 4), k=plus(11, 7, 5, 3))
PIC["saltire"] = dict(s="""
XX...XX
.XX.XX.
..XXX..
.XX.XX.
XX...XX
""", l="""
XXX.......XXX
.XXX.....XXX.
..XXX...XXX..
....XXXXX....
..XXX...XXX..
.XXX.....XXX.
XXX.......XXX
""")
PIC["triangle"] = dict(s=centered([1, 2, 3, 4, 5, 6]), m=centered([1, 3, 5, 7, 9, 11, 13]),
                       k=centered([4, 5, 6, 7, 8, 9, 10]))
PIC["wall"] = dict(s=brick(7, 4), m=brick(11, 6), k=brick(12, 5))
PIC["honeycomb"] = dict(m="""
@hex
..XX.X.XX..
.XXXXXXXXX.
XX.XX.XX.XX
XXXXXXXXXXX
XX.XX.XX.XX
.XXXXXXXXX.
..XX.X.XX..
""", k="""
@hex
..XXXXXXXXX..
.XXXXXXXXXXX.
XXXXXXXXXXXXX
XXXXXXXXXXXXX
XXXXXXXXXXXXX
.XXXXXXXXXXX.
""")
PIC["target"] = dict(m="""
XXXXXXXXXXXXX
X...........X
X.XXXXXXXXX.X
X.X.......X.X
X.X.XXXXX.X.X
X.X.......X.X
X.XXXXXXXXX.X
X...........X
""")


# More pictures.

PIC["tulip"] = dict(l="""
.X...X...X.
.XX..X..XX.
.XXXXXXXXX.
..XXXXXXX..
...XXXXX...
X....X....X
.XX..X..XX.
..XXXXXXX..
""")

PIC["lotus"] = dict(l="""
......X......
.....XXX.....
..X..XXX..X..
.XXX.XXX.XXX.
XXXXXXXXXXXXX
.XXXXXXXXXXX.
...XXXXXXX...
""", k="""
.....XXX.....
..X.XXXXX.X..
.XXXXXXXXXXX.
XXXXXXXXXXXXX
XXXXXXXXXXXXX
.XXXXXXXXXXX.
""")

PIC["clover"] = dict(l="""
.XXX...XXX.
XXXXX.XXXXX
XXXXXXXXXXX
.XXXXXXXXX.
XXXXXXXXXXX
XXXXX.XXXXX
.XXX.X.XXX.
......X....
""")

PIC["leaf"] = dict(l="""
.........XXXX
.......XXXXXX
.....XXXXXXXX
...XXXXXXXXX.
..XXXXXXXXX..
.XXXXXXXX....
.XXXXX.......
X............
""")

PIC["oak"] = dict(l="""
...XXXXXXX...
.XXXXXXXXXXX.
XXXXXXXXXXXXX
XXXXXXXXXXXXX
.XXXXXXXXXXX.
...XXXXXXX...
.....XXX.....
...XXXXXXX...
""", k="""
...XXXXXXX...
.XXXXXXXXXXX.
XXXXXXXXXXXXX
XXXXXXXXXXXXX
.XXXXXXXXXXX.
....XXXXX....
""")

PIC["cupcake"] = dict(l="""
.....X.....
...XXXXX...
.XXXXXXXXX.
XXXXXXXXXXX
.XXXXXXXXX.
..XXXXXXX..
..XXXXXXX..
...XXXXX...
""", s="""
...X...
.XXXXX.
XXXXXXX
.XXXXX.
.XXXXX.
""")

PIC["watermelon"] = dict(l="""
XXXXXXXXXXXXXXX
XXXXXXXXXXXXXXX
.XXXXXXXXXXXXX.
..XXXXXXXXXXX..
....XXXXXXX....
""")

PIC["strawberry"] = dict(l="""
...X.X.X...
..XXXXXXX..
.XXXXXXXXX.
XXXXXXXXXXX
XXXXXXXXXXX
.XXXXXXXXX.
..XXXXXXX..
....XXX....
""")

PIC["bee"] = dict(l="""
..XXX...XXX..
.XXXXX.XXXXX.
..XXXXXXXXX..
....XXXXX....
...XXXXXXX...
...XXXXXXX...
....XXXXX....
......X......
""")

PIC["dino"] = dict(l="""
..........XXX..
.........XXXXX.
........XXX....
..XXXXXXXXX....
XXXXXXXXXXXX...
..XXXXXXXXX....
...XX...XX.....
...XX...XX.....
""")

PIC["cat"] = dict(l="""
X.X........
XXX........
XXX.....XX.
.XXX.....X.
.XXXXXXXX..
..XXXXXXX..
..XXXXXXX..
..XX.X.XX..
""")

PIC["giraffe"] = dict(l="""
.XX..........
XXX..........
..XX.........
..XX.........
..XXXXXXXXX..
...XXXXXXXX..
...X.X..X.X..
...X.X..X.X..
""")

PIC["bear"] = dict(l="""
XXX.......XXX
XXXXXXXXXXXXX
.XXXXXXXXXXX.
.XX.XXXXX.XX.
.XXXXXXXXXXX.
..XXXX.XXXX..
...XXXXXXX...
""", k="""
XX.......XX
XXXXXXXXXXX
XXXXXXXXXXX
XXXXXXXXXXX
XXXXXXXXXXX
.XXXXXXXXX.
...XXXXX...
""")

PIC["lion"] = dict(l="""
..X.X.X.X..
.XXXXXXXXX.
XXXXXXXXXXX
XXX.XXX.XXX
XXXXXXXXXXX
XXXX...XXXX
.XXXXXXXXX.
..X.X.X.X..
""", k="""
.X.X.X.X.X.
XXXXXXXXXXX
XXXXXXXXXXX
XXXXXXXXXXX
XXXXXXXXXXX
.XXXXXXXXX.
.X.X.X.X.X.
""")

PIC["airship"] = dict(l="""
...XXXXXXXX...X
.XXXXXXXXXXXXXX
XXXXXXXXXXXXXXX
.XXXXXXXXXXXXXX
...XXXXXXXX...X
.....XXXX......
""", k="""
...XXXXXXXX..XX
.XXXXXXXXXXXXXX
XXXXXXXXXXXXXXX
XXXXXXXXXXXXXXX
.XXXXXXXXXXXXXX
...XXXXXXXX..XX
""")

PIC["helicopter"] = dict(l="""
XXXXXXXXXXXXX..
......X........
....XXXXX......
..XXXXXXXXXXXXX
..XXXXXX.....X.
....XXXX.......
...X....X......
..XXXXXXXX.....
""")

PIC["bus"] = dict(l="""
.XXXXXXXXXXXX.
XXXXXXXXXXXXXX
XX.XX.XX.XX.XX
XXXXXXXXXXXXXX
XXXXXXXXXXXXXX
.XX.......XX..
""", k="""
.XXXXXXXXXXXXX
XXXXXXXXXXXXXX
XXXXXXXXXXXXXX
XXXXXXXXXXXXXX
XXXXXXXXXXXXXX
.XXX.....XXX..
""")

PIC["alarm_clock"] = dict(l="""
.X.........X.
XXX.XXXXX.XXX
..XXXXXXXXX..
.XXXXX.XXXXX.
.XXXXX.XXXXX.
.XXXX..XXXXX.
..XXXXXXXXX..
.XX.......XX.
""")

PIC["helmet"] = dict(l="""
...XXXXX...
.XXXXXXXXX.
XXXXXXXXXXX
XX.......XX
XXXXXXXXXXX
XXXX...XXXX
XXX.....XXX
""", k="""
...XXXXX...
.XXXXXXXXX.
XXXXXXXXXXX
XXXXXXXXXXX
XXXXXXXXXXX
XXXX...XXXX
XXX.....XXX
""")

PIC["eiffel"] = dict(l="""
......X......
......X......
.....XXX.....
.....XXX.....
....XX.XX....
...XXXXXXX...
..XX.....XX..
XXX.......XXX
""")

PIC["palace"] = dict(l="""
X.....X.....X
X....XXX....X
X...XXXXX...X
X..XXXXXXX..X
X..XXXXXXX..X
XX.XXXXXXX.XX
XXXXXXXXXXXXX
XXXXXXXXXXXXX
""")

PIC["ferris_wheel"] = dict(l="""
....XXXXX....
..XX..X..XX..
.X.X..X..X.X.
X...X.X.X...X
XXXXXXXXXXXXX
X...X.X.X...X
.X.X..X..X.X.
..XXXXXXXXX..
""")

PIC["candelabra"] = dict(l="""
X.....X.....X
X.....X.....X
XX...XXX...XX
.X....X....X.
.XXXXXXXXXXX.
......X......
.....XXX.....
...XXXXXXX...
""")

PIC["light_bulb"] = dict(k="""
...XXXXX...
.XXXXXXXXX.
XXXXXXXXXXX
XXXXXXXXXXX
.XXXXXXXXX.
...XXXXX...
...XXXXX...
""")

PIC["chest"] = dict(l="""
..XXXXXXXXX..
.XXXXXXXXXXX.
XXXXXXXXXXXXX
XXXXXX.XXXXXX
XXXXX...XXXXX
XXXXXXXXXXXXX
XXXXXXXXXXXXX
""", k="""
.XXXXXXXXXXX.
XXXXXXXXXXXXX
XXXXXXXXXXXXX
XXXXXXXXXXXXX
XXXXXXXXXXXXX
XXX.......XXX
""")

PIC["anvil"] = dict(k="""
XXXXXXXXXXXXXX
.XXXXXXXXXXXX.
....XXXXXX....
....XXXXXX....
..XXXXXXXXXX..
.XXXXXXXXXXXX.
""")

PIC["scarab"] = dict(l="""
...X.....X...
....X...X....
...XXXXXXX...
.X.XXXXXXX.X.
..XXXXXXXXX..
.X.XXXXXXX.X.
...XXXXXXX...
""", k="""
..X.......X..
...XXXXXXX...
XX.XXXXXXX.XX
.XXXXXXXXXXX.
.XXXXXXXXXXX.
XX.XXXXXXX.XX
...XXXXXXX...
""")

PIC["teacup"] = dict(l="""
XXXXXXXXXX...
XXXXXXXXXXXX.
.XXXXXXXX..XX
.XXXXXXXXXXX.
..XXXXXX.....
XXXXXXXXXX...
""")

PIC["wedding_cake"] = dict(k="""
.....333.....
.....333.....
...2222222...
...2222222...
.XXXXXXXXXXX.
XXXXXXXXXXXXX
""", l="""
....44444....
...3333333...
..222222222..
.XXXXXXXXXXX.
XXXXXXXXXXXXX
""")

PIC["rook"] = dict(k="""
2.2.2.2.2
222222222
.2222222.
.2222222.
.2222222.
222222222
XXXXXXXXX
""")

PIC["pyramids_trio"] = dict(m="""
......XXX......
.....XXXXX.....
....XXXXXXX....
.X.XXXXXXXXX.X.
XXXXXXXXXXXXXXX
XXXXXXXXXXXXXXX
""")

PIC["beehive"] = dict(k="""
@hex
....XXXXX....
..XXXXXXXXX..
.XXXXXXXXXXX.
XXXXXXXXXXXXX
XXXXXXXXXXXXX
.XXXXX.XXXXX.
""")

PIC["skyline"] = dict(k="""
..33......44...
..33..22..44...
XX33XX22XX44XXX
XXXXXXXXXXXXXXX
XXXXXXXXXXXXXXX
""")

PIC["great_wall"] = dict(k="""
X.X.X.X.X.X.X.X
XXXXXXXXXXXXXXX
.XXXXXXXXXXXXX.
XXXXXXXXXXXXXXX
X.X.X.X.X.X.X.X
""")


# ----------------------------------------------------------------------------------------------
# Preview


def free_tiles(layers):
    board = Board(layers)
    tiles = [(li, x, y) for li, l in enumerate(layers) for x, y in sorted(l)]
    return {tiles[i] for i in range(board.n)
            if board.cover0[i] == 0 and (board.left0[i] == 0 or board.right0[i] == 0)}


def preview(layers):
    """One block per layer: '#' a tile of that layer, '@' a tile free at the start, ':' the
    layers below showing through; then the height of every cell."""
    w, h = footprint(layers)
    free = free_tiles(layers)
    out = []
    for li, l in enumerate(layers):
        grid = [[" "] * w for _ in range(h)]
        for lower in layers[:li]:
            for cx, cy in tile_cells(lower):
                grid[cy][cx] = ":"
        for x, y in l:
            ch = "@" if (li, x, y) in free else "#"
            for cx, cy in ((x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1)):
                grid[cy][cx] = ch
        out.append("layer %d (%d tiles)" % (li, len(l)))
        out.extend("  " + "".join(r).rstrip() for r in grid)
    heights = [[0] * w for _ in range(h)]
    for l in layers:
        for cx, cy in tile_cells(l):
            heights[cy][cx] += 1
    out.append("heights")
    out.extend("  " + "".join(str(v) if v else "." for v in r) for r in heights)
    return "\n".join(out)



# ----------------------------------------------------------------------------------------------
# The levels: shape, which drawing of it, recipe, difficulty, name. Each list is ordered by the
# builder (size, height and tightness, with a breather now and then).

FAMILY = {}
for _family, _keys in {
    "symbol": "heart star hexagram spade club gem infinity arrow chevron note word_hi word_ok "
              "target",
    "animal": "turtle tortoise crab owl butterfly fish elephant whale octopus rabbit frog bat "
              "duck penguin fox ladybug spider dragonfly swan bone paw bee dino cat giraffe bear "
              "lion scarab",
    "building": "castle fortress arch_bridge aqueduct house pagoda lighthouse torii igloo palace "
                "eiffel temple ziggurat pyramid pyramids_trio great_wall skyline rook colosseum "
                "twin_towers tent",
    "object": "key crown shield sword hammer padlock dice lantern kite balloon gift teapot vase "
              "bell trophy bowl umbrella hourglass gear robot anchor alarm_clock helmet "
              "candelabra light_bulb chest anvil teacup ferris_wheel wedding_cake",
    "vehicle": "sailboat galleon rocket airplane locomotive car submarine airship helicopter bus",
    "nature": "mushroom pine palm cactus apple cherries mountain volcano sun moon cloud raindrop "
              "snowflake lightning saturn snowman tulip lotus clover leaf oak strawberry "
              "watermelon cupcake",
    "geometry": "diamond crystal hexagon octagon pebble frame spiral cross saltire triangle wall "
                "honeycomb labyrinth pinwheel",
}.items():
    for _k in _keys.split():
        FAMILY[_k] = _family
for _k in ("letter_a", "letter_c", "letter_e", "letter_h", "letter_k", "letter_m", "letter_s",
           "letter_t", "letter_w", "letter_y", "letter_z"):
    FAMILY[_k] = "letter"

LEVELS = [
    # Easy: small pictures, flat or with a light second layer.
    ("heart", "s", "", "E", "Little Heart"),
    ("heart", "s", "h", "E", "Sweetheart"),
    ("star", "s", "", "E", "Little Star"),
    ("star", "s", "hh", "E", "Twinkle"),
    ("turtle", "s", "", "E", "Baby Turtle"),
    ("turtle", "s", "hh", "E", "Sea Turtle"),
    ("crab", "s", "", "E", "Hermit Crab"),
    ("crab", "s", "y", "E", "Beach Crab"),
    ("owl", "s", "", "E", "Owlet"),
    ("butterfly", "s", "", "E", "Little Butterfly"),
    ("butterfly", "s", "h", "E", "Monarch"),
    ("fish", "s", "", "E", "Goldfish"),
    ("fish", "s", "h", "E", "Clownfish"),
    ("key", "s", "x", "E", "Little Key"),
    ("crown", "s", "", "E", "Tiara"),
    ("crown", "s", "h", "E", "Little Crown"),
    ("sailboat", "s", "", "E", "Dinghy"),
    ("sailboat", "s", "h", "E", "Sailboat"),
    ("anchor", "s", "", "E", "Anchor"),
    ("bell", "s", "", "E", "Little Bell"),
    ("house", "s", "", "E", "Cottage"),
    ("house", "s", "x", "E", "Farmhouse"),
    ("shield", "s", "", "E", "Buckler"),
    ("gem", "s", "", "E", "Gemstone"),
    ("gem", "s", "h", "E", "Sapphire"),
    ("kite", "s", "x", "E", "Kite"),
    ("tent", "s", "x", "E", "Campsite"),
    ("snowman", "s", "", "E", "Snowman"),
    ("snowman", "s", "h", "E", "Frosty"),
    ("arrow", "s", "", "E", "Little Arrow"),
    ("mushroom", "s", "", "E", "Toadstool"),
    ("pine", "s", "", "E", "Little Pine"),
    ("pine", "s", "h", "E", "Pine Cone"),
    ("apple", "s", "", "E", "Apple"),
    ("sun", "s", "", "E", "Sunny Day"),
    ("sun", "s", "h", "E", "Sunshine"),
    ("moon", "s", "s", "E", "Crescent Moon"),
    ("word_hi", "s", "", "E", "Say Hi"),
    ("word_ok", "s", "", "E", "All OK"),
    ("bone", "s", "y", "E", "Dog Bone"),
    ("cupcake", "s", "", "E", "Cupcake"),
    ("pyramid", "s", "h", "E", "Little Pyramid"),
    ("diamond", "s", "", "E", "Little Diamond"),
    ("hexagon", "s", "h", "E", "Honey Cell"),
    ("octagon", "s", "", "E", "Stop Sign"),
    ("pebble", "s", "", "E", "Pebble"),
    ("frame", "s", "", "E", "Picture Frame"),
    ("spiral", "s", "", "E", "Little Spiral"),
    ("cross", "s", "", "E", "Plus Sign"),
    ("saltire", "s", "", "E", "Kisses"),
    ("triangle", "s", "", "E", "Triangle"),
    ("wall", "s", "", "E", "Garden Wall"),
    ("bowl", "l", "", "E", "Rice Bowl"),
    ("igloo", "l", "", "E", "Igloo"),
    ("frog", "l", "", "E", "Pond Frog"),
    ("dice", "l", "", "E", "Lucky Dice"),
    ("hexagram", "l", "", "E", "Six-Point Star"),
    ("bear", "l", "", "E", "Teddy Bear"),
    ("chest", "k", "", "E", "Toy Chest"),
    ("lotus", "l", "", "E", "Water Lily"),

    # Medium: the large pictures with two to four layers.
    ("airplane", "l", "h", "M", "Biplane"),
    ("airplane", "l", "xh", "M", "Jumbo Jet"),
    ("apple", "l", "h", "M", "Golden Apple"),
    ("aqueduct", "l", "x", "M", "Aqueduct"),
    ("aqueduct", "l", "yyy", "M", "Roman Aqueduct"),
    ("arch_bridge", "l", "h", "M", "Stone Bridge"),
    ("arrow", "l", "hh", "M", "Arrow"),
    ("balloon", "l", "h", "M", "Balloon Ride"),
    ("bat", "l", "h", "M", "Night Bat"),
    ("bat", "l", "hy", "M", "Vampire Bat"),
    ("bell", "l", "h", "M", "Church Bell"),
    ("bell", "l", "xxh", "M", "Carillon"),
    ("bone", "l", "h", "M", "Big Bone"),
    ("bowl", "l", "h", "M", "Soup Bowl"),
    ("butterfly", "l", "h", "M", "Swallowtail"),
    ("cactus", "l", "yyh", "M", "Cactus"),
    ("car", "l", "h", "M", "Roadster"),
    ("castle", "t", "", "M", "Castle Towers"),
    ("cherries", "l", "xh", "M", "Cherries"),
    ("chevron", "l", "x", "M", "Chevron"),
    ("chevron", "l", "sh", "M", "Sergeant Stripes"),
    ("cloud", "l", "h", "M", "Thundercloud"),
    ("club", "l", "h", "M", "Ace of Clubs"),
    ("colosseum", "l", "", "M", "Colosseum"),
    ("crab", "l", "h", "M", "King Crab"),
    ("crown", "l", "h", "M", "Royal Crown"),
    ("dice", "l", "h", "M", "Double Six"),
    ("dragonfly", "l", "xh", "M", "Dragonfly"),
    ("duck", "l", "h", "M", "Duckling"),
    ("duck", "l", "yh", "M", "Mallard"),
    ("fish", "l", "i", "M", "Big Fish"),
    ("fortress", "l", "", "M", "Fortress"),
    ("fox", "l", "h", "M", "Red Fox"),
    ("frog", "l", "h", "M", "Frog Prince"),
    ("galleon", "l", "h", "M", "Galleon"),
    ("gear", "l", "h", "M", "Cogwheel"),
    ("gem", "l", "h", "M", "Crown Jewel"),
    ("gift", "l", "", "M", "Gift Box"),
    ("hammer", "l", "hh", "M", "Smith's Hammer"),
    ("heart", "l", "h", "M", "Heart of Gold"),
    ("hexagram", "l", "h", "M", "Starburst"),
    ("hourglass", "l", "h", "M", "Hourglass"),
    ("house", "l", "h", "M", "Town House"),
    ("igloo", "l", "y", "M", "Snow House"),
    ("infinity", "l", "s", "M", "Infinity"),
    ("infinity", "l", "sh", "M", "Figure Eight"),
    ("key", "l", "h", "M", "Skeleton Key"),
    ("labyrinth", "l", "y", "M", "Labyrinth"),
    ("ladybug", "l", "h", "M", "Ladybird"),
    ("lantern", "l", "h", "M", "Paper Lantern"),
    ("lantern", "l", "yyh", "M", "Lantern Festival"),
    ("letter_a", "l", "h", "M", "Letter A"),
    ("letter_c", "l", "xh", "M", "Letter C"),
    ("letter_e", "l", "xh", "M", "Letter E"),
    ("letter_h", "l", "yh", "M", "Letter H"),
    ("letter_k", "l", "yh", "M", "Letter K"),
    ("letter_m", "l", "h", "M", "Letter M"),
    ("letter_s", "l", "h", "M", "Letter S"),
    ("letter_t", "l", "sh", "M", "Letter T"),
    ("letter_w", "l", "h", "M", "Letter W"),
    ("letter_y", "l", "sh", "M", "Letter Y"),
    ("letter_z", "l", "h", "M", "Letter Z"),
    ("lighthouse", "l", "xh", "M", "Lighthouse"),
    ("lightning", "l", "sh", "M", "Lightning Bolt"),
    ("locomotive", "l", "h", "M", "Steam Engine"),
    ("moon", "l", "sh", "M", "Half Moon"),
    ("mountain", "l", "h", "M", "Mountain Range"),
    ("mushroom", "l", "h", "M", "Giant Mushroom"),
    ("note", "l", "h", "M", "Quaver"),
    ("note", "l", "xh", "M", "Duet"),
    ("octopus", "l", "h", "M", "Octopus"),
    ("owl", "l", "h", "M", "Night Owl"),
    ("padlock", "l", "h", "M", "Padlock"),
    ("pagoda", "l", "h", "M", "Pagoda"),
    ("palm", "l", "xx", "M", "Palm Tree"),
    ("paw", "l", "h", "M", "Paw Print"),
    ("penguin", "l", "h", "M", "Penguin"),
    ("pine", "l", "h", "M", "Fir Tree"),
    ("pine", "l", "xhh", "M", "Christmas Tree"),
    ("pinwheel", "l", "xh", "M", "Pinwheel"),
    ("rabbit", "l", "h", "M", "Bunny"),
    ("raindrop", "l", "h", "M", "Raindrop"),
    ("robot", "l", "h", "M", "Robot"),
    ("rocket", "l", "xh", "M", "Rocket"),
    ("sailboat", "l", "h", "M", "Schooner"),
    ("saturn", "l", "i", "M", "Saturn"),
    ("shield", "l", "i", "M", "Great Shield"),
    ("snowflake", "l", "x", "M", "Snowflake"),
    ("snowflake", "l", "sh", "M", "Ice Crystal"),
    ("snowman", "l", "h", "M", "Snow Family"),
    ("spade", "l", "h", "M", "Ace of Spades"),
    ("spider", "l", "h", "M", "Spider"),
    ("star", "l", "h", "M", "Morning Star"),
    ("submarine", "l", "x", "M", "Submarine"),
    ("sun", "l", "h", "M", "Midday Sun"),
    ("swan", "l", "h", "M", "Swan Lake"),
    ("sword", "l", "h", "M", "Broadsword"),
    ("teapot", "l", "h", "M", "Teapot"),
    ("tent", "l", "xh", "M", "Big Top"),
    ("torii", "l", "h", "M", "Torii Gate"),
    ("trophy", "l", "h", "M", "Trophy"),
    ("turtle", "l", "h", "M", "Snapping Turtle"),
    ("twin_towers", "l", "", "M", "Twin Towers"),
    ("umbrella", "l", "h", "M", "Umbrella"),
    ("vase", "l", "h", "M", "Amphora"),
    ("volcano", "l", "h", "M", "Volcano"),
    ("whale", "l", "h", "M", "Blue Whale"),
    ("elephant", "k", "h", "M", "Elephant"),
    ("tulip", "l", "x", "M", "Tulip"),
    ("lotus", "l", "h", "M", "Lotus Flower"),
    ("clover", "l", "h", "M", "Four-Leaf Clover"),
    ("leaf", "l", "h", "M", "Autumn Leaf"),
    ("oak", "l", "h", "M", "Old Oak"),
    ("cupcake", "l", "h", "M", "Fairy Cake"),
    ("watermelon", "l", "h", "M", "Watermelon"),
    ("strawberry", "l", "h", "M", "Strawberry"),
    ("bee", "l", "h", "M", "Honey Bee"),
    ("dino", "l", "h", "M", "Dinosaur"),
    ("cat", "l", "h", "M", "Cat"),
    ("giraffe", "l", "sh", "M", "Giraffe"),
    ("bear", "l", "h", "M", "Brown Bear"),
    ("lion", "l", "hh", "M", "Lion"),
    ("airship", "l", "h", "M", "Airship"),
    ("helicopter", "l", "xh", "M", "Helicopter"),
    ("bus", "l", "h", "M", "Bus"),
    ("alarm_clock", "l", "h", "M", "Alarm Clock"),
    ("helmet", "l", "h", "M", "Helmet"),
    ("eiffel", "l", "sh", "M", "Iron Tower"),
    ("palace", "l", "h", "M", "Palace"),
    ("ferris_wheel", "l", "x", "M", "Ferris Wheel"),
    ("candelabra", "l", "s", "M", "Candelabra"),
    ("chest", "l", "i", "M", "Pirate Chest"),
    ("scarab", "l", "h", "M", "Scarab"),
    ("teacup", "l", "h", "M", "Teacup"),
    ("wedding_cake", "l", "", "M", "Wedding Cake"),
    ("rook", "k", "", "M", "Chess Rook"),
    ("skyline", "k", "", "M", "City Skyline"),
    ("great_wall", "k", "h", "M", "Great Wall"),
    ("beehive", "k", "y", "M", "Beehive"),
    ("pyramid", "m", "h", "M", "Sand Pyramid"),
    ("ziggurat", "m", "i", "M", "Ziggurat"),
    ("ziggurat", "m", "ii", "M", "Hanging Gardens"),
    ("diamond", "m", "x", "M", "Diamond"),
    ("diamond", "l", "yh", "M", "Harlequin"),
    ("crystal", "l", "yy", "M", "Crystal"),
    ("hexagon", "m", "h", "M", "Hexagon"),
    ("octagon", "m", "h", "M", "Octagon"),
    ("pebble", "m", "h", "M", "Boulder"),
    ("frame", "m", "s", "M", "Window"),
    ("frame", "l", "h", "M", "Courtyard"),
    ("spiral", "m", "x", "M", "Spiral"),
    ("spiral", "l", "y", "M", "Whirlpool"),
    ("cross", "m", "h", "M", "Red Cross"),
    ("saltire", "l", "x", "M", "Saltire"),
    ("triangle", "m", "h", "M", "Delta"),
    ("wall", "m", "x", "M", "Brick Wall"),
    ("honeycomb", "m", "s", "M", "Honeycomb"),
    ("target", "m", "x", "M", "Target"),
    ("pyramids_trio", "m", "h", "M", "Three Pyramids"),
    ("anchor", "s", "ss", "M", "Ship's Anchor"),
    ("kite", "s", "sss", "M", "Box Kite"),
    ("torii", "l", "xh", "M", "Shrine Gate"),
    ("cat", "l", "yy", "M", "Black Cat"),
    ("dino", "l", "xh", "M", "Tyrannosaurus"),
    ("cross", "l", "i", "M", "Swiss Cross"),

    # Hard: compact shapes stacked high, few free tiles at the start.
    ("heart", "k", "hhh", "H", "Lionheart"),
    ("heart", "k", "yhh", "H", "Heart of Stone"),
    ("star", "k", "xhh", "H", "North Star"),
    ("turtle", "k", "hh", "H", "Giant Turtle"),
    ("owl", "k", "yhh", "H", "Wise Owl"),
    ("owl", "k", "yyh", "H", "Great Horned Owl"),
    ("butterfly", "k", "yyhh", "H", "Emperor Butterfly"),
    ("butterfly", "k", "xhh", "H", "Moth"),
    ("fish", "k", "hhhh", "H", "Koi"),
    ("fish", "k", "hhh", "H", "Angelfish"),
    ("key", "k", "syh", "H", "Master Key"),
    ("key", "k", "sh", "H", "Castle Key"),
    ("crown", "k", "yhh", "H", "Imperial Crown"),
    ("crown", "k", "hhh", "H", "King's Crown"),
    ("shield", "k", "hhh", "H", "Kite Shield"),
    ("shield", "k", "yh", "H", "Tower Shield"),
    ("castle", "k", "hhhh", "H", "Castle Keep"),
    ("arch_bridge", "k", "yyhh", "H", "Viaduct"),
    ("arch_bridge", "k", "xhh", "H", "Drawbridge"),
    ("galleon", "k", "yhh", "H", "Man of War"),
    ("galleon", "k", "hhy", "H", "Treasure Ship"),
    ("bowl", "k", "hh", "H", "Punch Bowl"),
    ("trophy", "k", "hhs", "H", "Golden Cup"),
    ("trophy", "k", "xhh", "H", "Champion's Cup"),
    ("bell", "k", "hhhh", "H", "Great Bell"),
    ("bell", "k", "hhh", "H", "Temple Bell"),
    ("house", "k", "hhhh", "H", "Manor House"),
    ("house", "k", "hhh", "H", "Chalet"),
    ("pagoda", "k", "hhhh", "H", "Five-Storey Pagoda"),
    ("pagoda", "k", "yhhh", "H", "Jade Pagoda"),
    ("padlock", "k", "hhhh", "H", "Strongbox Lock"),
    ("padlock", "k", "yhh", "H", "Iron Padlock"),
    ("gem", "k", "yy", "H", "Emerald"),
    ("gem", "k", "yh", "H", "Ruby"),
    ("spade", "k", "yhh", "H", "Black Spade"),
    ("club", "k", "xh", "H", "Trefoil"),
    ("lantern", "k", "hh", "H", "Stone Lantern"),
    ("lantern", "k", "hy", "H", "Sky Lantern"),
    ("balloon", "k", "hhhh", "H", "Hot Air Balloon"),
    ("balloon", "k", "hhh", "H", "Balloon Fiesta"),
    ("gift", "k", "hh", "H", "Birthday Present"),
    ("teapot", "k", "yyhh", "H", "Tea Ceremony"),
    ("teapot", "k", "hhh", "H", "Kettle"),
    ("vase", "k", "hhhh", "H", "Ming Vase"),
    ("vase", "k", "hhh", "H", "Urn"),
    ("hourglass", "k", "hhhh", "H", "Sands of Time"),
    ("gear", "k", "yhhh", "H", "Clockwork"),
    ("igloo", "k", "hhh", "H", "Ice Palace"),
    ("igloo", "k", "yyy", "H", "Snow Fort"),
    ("snowman", "k", "hhhh", "H", "Snow Giant"),
    ("snowman", "k", "hhh", "H", "Ice King"),
    ("robot", "k", "hhhh", "H", "Mech"),
    ("robot", "k", "hh", "H", "Android"),
    ("mushroom", "k", "hhhh", "H", "Toadstool Tower"),
    ("mushroom", "k", "hh", "H", "Morel"),
    ("apple", "k", "hhh", "H", "Apple Core"),
    ("cloud", "k", "hhh", "H", "Storm Front"),
    ("cloud", "k", "hx", "H", "Cumulus"),
    ("volcano", "k", "hh", "H", "Mount Fire"),
    ("volcano", "k", "yhh", "H", "Eruption"),
    ("mountain", "k", "xhh", "H", "Twin Peaks"),
    ("mountain", "k", "xxh", "H", "High Summit"),
    ("saturn", "k", "hhhh", "H", "Ringed Planet"),
    ("saturn", "k", "yyy", "H", "Gas Giant"),
    ("raindrop", "k", "yhhh", "H", "Dewdrop"),
    ("raindrop", "k", "yyh", "H", "Teardrop"),
    ("elephant", "k", "hhh", "H", "Mammoth"),
    ("elephant", "k", "hhs", "H", "War Elephant"),
    ("whale", "k", "hhhh", "H", "Sperm Whale"),
    ("whale", "k", "hhs", "H", "Humpback"),
    ("frog", "k", "hh", "H", "Bullfrog"),
    ("penguin", "k", "hhhh", "H", "Emperor Penguin"),
    ("penguin", "k", "yhhh", "H", "King Penguin"),
    ("fox", "k", "yyh", "H", "Arctic Fox"),
    ("fox", "k", "hhs", "H", "Fennec"),
    ("ladybug", "k", "hhh", "H", "Lucky Ladybug"),
    ("ladybug", "k", "hhhh", "H", "Spotted Beetle"),
    ("paw", "k", "shh", "H", "Bear Tracks"),
    ("locomotive", "k", "yhhh", "H", "Express Train"),
    ("locomotive", "k", "hhh", "H", "Iron Horse"),
    ("car", "k", "xh", "H", "Vintage Car"),
    ("car", "k", "xhh", "H", "Limousine"),
    ("submarine", "k", "hhh", "H", "Deep Diver"),
    ("submarine", "k", "hhy", "H", "Nautilus"),
    ("tortoise", "k", "vs", "H", "Tortoise"),
    ("lotus", "k", "hhh", "H", "Sacred Lotus"),
    ("lotus", "k", "yhh", "H", "Lotus Throne"),
    ("oak", "k", "hhh", "H", "Mighty Oak"),
    ("oak", "k", "hh", "H", "Greenwood"),
    ("cupcake", "l", "hhhh", "H", "Muffin Tower"),
    ("watermelon", "l", "hh", "H", "Melon Slice"),
    ("watermelon", "l", "hhh", "H", "Summer Melon"),
    ("strawberry", "l", "hhh", "H", "Wild Strawberry"),
    ("bear", "k", "hh", "H", "Grizzly"),
    ("lion", "k", "hhh", "H", "King of Beasts"),
    ("airship", "l", "hh", "H", "Zeppelin"),
    ("helmet", "k", "hhh", "H", "Iron Helm"),
    ("helmet", "k", "hh", "H", "Gladiator"),
    ("light_bulb", "k", "hhhh", "H", "Bright Idea"),
    ("light_bulb", "k", "hhh", "H", "Light Bulb"),
    ("chest", "k", "h", "H", "Treasure Chest"),
    ("anvil", "k", "hhhh", "H", "Anvil"),
    ("anvil", "k", "yhhh", "H", "Blacksmith"),
    ("teacup", "l", "hhhh", "H", "High Tea"),
    ("apple", "l", "hhh", "H", "Apple Pie"),
    ("bowl", "l", "hhhh", "H", "Mixing Bowl"),
    ("cloud", "l", "hh", "H", "Nimbus"),
    ("lantern", "l", "yhh", "H", "Festival Lantern"),
    ("padlock", "l", "hhhh", "H", "Vault Lock"),
    ("raindrop", "l", "xhh", "H", "Waterfall"),
    ("balloon", "l", "hhhh", "H", "Balloon Race"),
    ("sword", "l", "shh", "H", "Excalibur"),
    ("sword", "l", "xhh", "H", "Sabre"),
    ("arrow", "l", "xhh", "H", "Broad Arrow"),
    ("hammer", "l", "shh", "H", "War Hammer"),
    ("letter_e", "l", "xxh", "H", "Capital E"),
    ("letter_z", "l", "xxh", "H", "Capital Z"),
    ("letter_t", "l", "ssh", "H", "Capital T"),
    ("bone", "l", "shh", "H", "Dinosaur Bone"),
    ("key", "l", "yyh", "H", "Golden Key"),
    ("mountain", "l", "yhh", "H", "Mountain Pass"),
    ("penguin", "l", "yhh", "H", "Rockhopper"),
    ("vase", "l", "hhhh", "H", "Flower Vase"),
    ("twin_towers", "l", "hh", "H", "Twin Spires"),
    ("star", "l", "hhy", "H", "Pole Star"),
    ("pyramid", "k", "hhh", "H", "Great Pyramid"),
    ("pyramid", "k", "yyy", "H", "Sun Pyramid"),
    ("pyramid", "t", "hhhh", "H", "Pyramid of Stars"),
    ("ziggurat", "l", "h", "H", "Tower of Babel"),
    ("crystal", "k", "yyy", "H", "Crystal Cave"),
    ("hexagon", "m", "yyy", "H", "Hex Tower"),
    ("octagon", "m", "hhhh", "H", "Octagon Keep"),
    ("octagon", "k", "hh", "H", "Octagon Hall"),
    ("pebble", "k", "yy", "H", "Standing Stone"),
    ("cross", "k", "hhhh", "H", "Iron Cross"),
    ("cross", "k", "hhh", "H", "Crossroads"),
    ("triangle", "k", "yyy", "H", "Mountain Shrine"),
    ("wall", "k", "yy", "H", "Castle Wall"),
    ("diamond", "l", "yyy", "H", "Black Diamond"),
    ("frame", "l", "yh", "H", "Cloister"),
    ("pyramids_trio", "m", "yhh", "H", "Valley of Kings"),
    ("car", "l", "yyh", "H", "Race Car"),
    ("hexagram", "l", "yhs", "H", "Star of Wonder"),
    ("paw", "l", "shh", "H", "Lion Tracks"),
    ("airplane", "l", "xxh", "H", "Airliner"),
    ("club", "l", "yhh", "H", "Shamrock"),
    ("duck", "l", "shh", "H", "Duck Pond"),
    ("pine", "l", "xxh", "H", "Evergreen"),
    ("spade", "l", "xhh", "H", "Ace High"),
    ("whale", "l", "hhh", "H", "Leviathan"),
    ("dice", "l", "xhh", "H", "Loaded Dice"),
    ("frog", "l", "yyh", "H", "Toad Hall"),
    ("bat", "l", "yhh", "H", "Bat Colony"),
    ("rabbit", "l", "yhs", "H", "Jackrabbit"),
    ("sailboat", "l", "xhh", "H", "Clipper"),
    ("cupcake", "l", "hhh", "H", "Frosted Cake"),
    ("strawberry", "l", "hhhh", "H", "Strawberry Patch"),
    ("teacup", "l", "yhh", "H", "Tea Party"),
    ("pyramids_trio", "m", "yyy", "H", "Giza"),
    ("hexagon", "k", "yy", "H", "Basalt Column"),
    ("pebble", "m", "hh", "H", "River Stone"),
    ("triangle", "m", "yyy", "H", "Triangle Tower"),
    ("wall", "k", "yh", "H", "Rampart"),
    ("volcano", "k", "hhh", "H", "Krakatoa"),
    ("elephant", "k", "yh", "H", "Elephant Parade"),
]


# ----------------------------------------------------------------------------------------------
# Assembling the three lists


def unique_faces(diff, tiles):
    if diff == "E":
        return tiles // 2
    return max(15, min(MAX_FACES, (tiles + 2) // 4))


class Entry:
    def __init__(self, motif, shape, recipe, diff, name):
        self.motif, self.shape, self.recipe, self.diff, self.name = motif, shape, recipe, diff, name
        self.layers, self.note = build_layers(PIC[motif][shape], recipe)
        self.tiles = sum(len(l) for l in self.layers)
        self.free = Board(self.layers).free_at_start()
        self.width, self.height = footprint(self.layers)
        self.unique = unique_faces(diff, self.tiles)
        self.mean = self.worst = None
        self.asset = None
        self.base_symmetric = is_symmetric_x(build_layers(PIC[motif][shape], "")[0])

    @property
    def family(self):
        return FAMILY.get(self.motif, self.motif)


def build_entries():
    return [Entry(*row) for row in LEVELS]


def run_simulations(entries, jobs):
    keys = [tuple(tuple(sorted(l)) for l in e.layers) for e in entries]
    with ProcessPoolExecutor(jobs) as ex:
        for e, (mean, worst) in zip(entries, ex.map(simulate_key, keys, chunksize=2)):
            e.mean, e.worst = mean, worst


def difficulty_score(entries):
    """Rank-based blend of size, height and tightness, so each list climbs gently."""
    def ranks(values):
        order = sorted(range(len(values)), key=lambda i: values[i])
        r = [0.0] * len(values)
        for pos, i in enumerate(order):
            r[i] = pos / max(1, len(values) - 1)
        return r
    t = ranks([e.tiles for e in entries])
    l = ranks([len(e.layers) for e in entries])
    f = ranks([-e.free / e.tiles for e in entries])
    return [0.5 * a + 0.2 * b + 0.3 * c for a, b, c in zip(t, l, f)]


def order_list(entries):
    scores = difficulty_score(entries)
    seq = [e for _, e in sorted(zip(scores, entries), key=lambda p: (p[0], p[1].name))]
    # Neighbours should not repeat a motif or a family; pull the nearest later entry forward.
    for i in range(1, len(seq)):
        def clash(e, j):
            return any(seq[k].motif == e.motif or (k == j - 1 and seq[k].family == e.family)
                       for k in range(max(0, j - 3), j))
        if clash(seq[i], i):
            for j in range(i + 1, min(len(seq), i + 8)):
                if not clash(seq[j], i):
                    seq.insert(i, seq.pop(j))
                    break
    # An easier breather every ten levels or so.
    for k in range(9, len(seq), 10):
        seq.insert(k, seq.pop(k - 4))
    return seq


def assemble():
    entries = build_entries()
    lists = {}
    for d, info in DIFFICULTIES.items():
        seq = order_list([e for e in entries if e.diff == d])
        for i, e in enumerate(seq, 1):
            e.asset = "%s%d" % (info["prefix"], i)
        lists[d] = seq
    return lists


# ----------------------------------------------------------------------------------------------
# Checks


def check_levels(lists):
    """Returns a list of problems; an empty list means every rule holds."""
    problems = []
    seen_names = {}
    seen_forms = {}
    for d, seq in lists.items():
        info = DIFFICULTIES[d]
        if len(seq) != info["count"]:
            problems.append("%s: %d levels, want %d" % (info["file"], len(seq), info["count"]))
        for e in seq:
            where = "%s (%s)" % (e.asset, e.name)
            layers = e.layers
            for li, l in enumerate(layers):
                if overlaps(l):
                    problems.append("%s: overlapping tiles on layer %d" % (where, li))
            for li, t in unsupported(layers):
                problems.append("%s: tile %s on layer %d is not supported" % (where, t, li))
            lo, hi = info["tiles"]
            if not lo <= e.tiles <= hi:
                problems.append("%s: %d tiles, want %d..%d" % (where, e.tiles, lo, hi))
            if e.tiles % 2:
                problems.append("%s: odd tile count" % where)
            lo, hi = info["layers"]
            if not lo <= len(layers) <= hi:
                problems.append("%s: %d layers, want %d..%d" % (where, len(layers), lo, hi))
            mc, mr = (EASY_MAX_COLS, EASY_MAX_ROWS) if d == "E" else (MAX_COLS, MAX_ROWS)
            if e.width > mc or e.height > mr:
                problems.append("%s: footprint %dx%d over %dx%d" % (where, e.width, e.height, mc, mr))
            if e.free < 4:
                problems.append("%s: only %d free tiles at the start" % (where, e.free))
            if d == "E" and e.free < 8:
                problems.append("%s: easy level with only %d free tiles" % (where, e.free))
            if e.unique != unique_faces(d, e.tiles) or e.unique > MAX_FACES:
                problems.append("%s: unique %d" % (where, e.unique))
            if e.mean is not None:
                if e.mean >= MEAN_RESTART_TARGET:
                    problems.append("%s: mean restarts %.2f" % (where, e.mean))
                if e.worst > MAX_ATTEMPTS_PER_SEED:
                    problems.append("%s: a seed needed %d attempts" % (where, e.worst))
            if e.base_symmetric and not is_symmetric_x(layers):
                problems.append("%s: lost the mirror symmetry of its shape" % where)
            if not all(c.isalnum() or c in " -'" for c in e.name) or not e.name.strip():
                problems.append("%s: bad name" % where)
            if e.name in seen_names:
                problems.append("%s: name also used by %s" % (where, seen_names[e.name]))
            seen_names[e.name] = e.asset
            form = canonical(layers)
            if form in seen_forms:
                problems.append("%s: same layout as %s" % (where, seen_forms[form]))
            seen_forms[form] = e.asset
    return problems


def check_round_trip(lists):
    problems = []
    for d, seq in lists.items():
        path = os.path.join(OUT_DIR, DIFFICULTIES[d]["file"])
        parsed = parse_file(path)
        if [p["asset"] for p in parsed] != [e.asset for e in seq]:
            problems.append("%s: asset names differ from the build" % path)
            continue
        for p, e in zip(parsed, seq):
            if p["name"] != e.name or p["unique"] != e.unique:
                problems.append("%s: header differs" % e.asset)
            if [frozenset(l) for l in p["layers"]] != [frozenset(l) for l in e.layers]:
                problems.append("%s: layers differ after parsing" % e.asset)
            if len(p["widths"]) != 1 or len(p["heights"]) != 1:
                problems.append("%s: ragged grid" % e.asset)
            elif (p["widths"].pop(), p["heights"].pop()) != (e.width, e.height):
                problems.append("%s: grid is not the bounding box" % e.asset)
    return problems


# ----------------------------------------------------------------------------------------------
# Output


def write_files(lists):
    os.makedirs(OUT_DIR, exist_ok=True)
    titles = {"E": "Easy", "M": "Medium", "H": "Hard"}
    for d, seq in lists.items():
        info = DIFFICULTIES[d]
        out = [
            "# %s levels of our mahjong solitaire. Generated by tools/levels/author_levels.py;"
            % titles[d],
            "# edit the shapes there and rebuild rather than editing this file by hand.",
            "# Each layer is a top view in half-tile cells: a tile is a 2x2 block of '#'.",
            "",
        ]
        for e in seq:
            out.append("# %s: %d tiles, %d layers, %d free at the start" % (
                e.name, e.tiles, len(e.layers), e.free))
            out.append(format_level(e.asset, e.name, e.unique, e.layers))
        with open(os.path.join(OUT_DIR, info["file"]), "w") as f:
            f.write("\n".join(out))


def print_table(lists):
    print("%-16s %-24s %5s %6s %4s %5s %6s %6s %4s" % (
        "level", "name", "tiles", "layers", "free", "uniq", "size", "mean", "max"))
    for d, seq in lists.items():
        for e in seq:
            print("%-16s %-24s %5d %6d %4d %5d %6s %6.3f %4d" % (
                e.asset, e.name[:24], e.tiles, len(e.layers), e.free, e.unique,
                "%dx%d" % (e.width, e.height), e.mean if e.mean is not None else -1,
                e.worst if e.worst is not None else -1))
    for d, seq in lists.items():
        tiles = [e.tiles for e in seq]
        frees = [e.free for e in seq]
        means = [e.mean for e in seq if e.mean is not None]
        print("%s: %d levels, tiles %d..%d, layers %d..%d, free %d..%d, worst mean %.3f, "
              "worst seed %d" % (
                  DIFFICULTIES[d]["file"], len(seq), min(tiles), max(tiles),
                  min(len(e.layers) for e in seq), max(len(e.layers) for e in seq),
                  min(frees), max(frees), max(means) if means else -1,
                  max((e.worst for e in seq if e.worst is not None), default=-1)))


def find_entry(lists, asset):
    for seq in lists.values():
        for e in seq:
            if e.asset == asset or e.name == asset:
                return e
    return None


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    ap.add_argument("--preview", metavar="LEVEL", help="print a level, one block per layer")
    ap.add_argument("--check", action="store_true", help="check the files without rewriting")
    ap.add_argument("--motifs", action="store_true", help="list the shapes and their uses")
    ap.add_argument("--no-sim", action="store_true", help="skip the deal simulation")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    args = ap.parse_args()

    lists = assemble()
    if args.preview:
        e = find_entry(lists, args.preview)
        if e is None:
            sys.exit("no level " + args.preview)
        print("%s  %s  (%s/%s %s)  %d tiles, %d layers, %d free, unique %d" % (
            e.asset, e.name, e.motif, e.shape, e.recipe or "-", e.tiles, len(e.layers), e.free,
            e.unique))
        print(preview(e.layers))
        return
    if args.motifs:
        uses = {}
        for seq in lists.values():
            for e in seq:
                uses.setdefault(e.motif, []).append(e.asset)
        for m in sorted(PIC):
            print("%-14s %-10s %s" % (m, FAMILY.get(m, m), " ".join(uses.get(m, []))))
        print("%d shapes, %d used" % (len(PIC), len(uses)))
        return
    if not args.no_sim:
        run_simulations([e for seq in lists.values() for e in seq], args.jobs)
    problems = check_levels(lists)
    if not args.check:
        write_files(lists)
    problems += check_round_trip(lists)
    print_table(lists)
    for e in (e for seq in lists.values() for e in seq):
        if e.note and "ASYMMETRIC" in e.note:
            print("note: %s %s" % (e.asset, e.note))
    if problems:
        print("\n%d problem(s):" % len(problems))
        for p in problems:
            print("  " + p)
        sys.exit(1)
    print("\nall checks passed")


if __name__ == "__main__":
    main()
