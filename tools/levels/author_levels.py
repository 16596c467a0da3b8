#!/usr/bin/env python3
"""Authoring aid for the level layouts in assets/levels/.

Builds easy.txt, medium.txt and hard.txt from the shape library in shapes.txt (beside this
file), checks every layout in those files against the game's geometry and dealing rules, and
prints a summary table.

    python3 tools/levels/author_levels.py              build, write and check the three files
    python3 tools/levels/author_levels.py --check      check the files as they are
    python3 tools/levels/author_levels.py --preview LevelHard12
    python3 tools/levels/author_levels.py --motifs     list the shape library with its uses

Coordinates are in half-tile units: a tile at (x, y) covers cells x..x+1, y..y+1.

Pictures are drawn one character per tile, one line per tile row. A line may start with '>'
(the row is shifted right by half a tile) and/or 'v' (shifted down by half a tile). '.' or a
space is empty, 'X' is a single tile, a digit 2..5 a stack of that many tiles. A picture whose
first line is '@hex' puts every odd column half a tile lower (a honeycomb): tiles on its slanted
edges close each other's sides, so such shapes start with few free tiles.

A recipe adds layers on top of the picture, one letter per layer, each derived from the layer
just below it:
    h  half-step pyramid: the layer below shrunk by half a tile on every side
    x  shrunk by half a tile left and right only (tiles bridge two tiles below)
    y  shrunk by half a tile top and bottom only
    i  shrunk by a whole tile on every side (tiles sit straight on tiles below)
    v  half a tile down and a whole tile in from the sides (keeps a honeycomb symmetric)
    s  the same tiles again (a wall or tower course)
"""

import argparse
import ast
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
EASY_MIN_FREE = 8
MIN_FREE = 4
MAX_FACES = 42
SEEDS = 200
MAX_ATTEMPTS_PER_SEED = 30
# The game tolerates a mean of 1.0 restarts; we keep a margin under it because its random source
# is not ours.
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
    raise ValueError("unknown recipe letter " + op)


def clashes(tile, layer):
    x, y = tile
    return any((x + dx, y + dy) in layer for dx in (-1, 0, 1) for dy in (-1, 0, 1))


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
    """Failed attempts before the deal succeeds, one figure per seed. Gives up past the limit."""
    board = Board(layers)
    fails = []
    for seed in range(seeds):
        rng = random.Random(seed)
        f = 0
        while not board.deal_once(rng) and f < MAX_ATTEMPTS_PER_SEED:
            f += 1
        fails.append(f)
    return fails


def simulate_key(layers_tuple):
    """(mean restarts, most attempts any seed needed) for a pickled layout."""
    fails = simulate([frozenset(l) for l in layers_tuple])
    return sum(fails) / len(fails), max(fails) + 1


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


def centered(counts):
    """Rows of the given tile counts centred on one axis; a row whose count differs in parity
    from the widest row sits half a tile over, which gives slanted edges their steps."""
    width = max(counts)
    out = {}
    for j, c in enumerate(counts):
        start = width - c
        for k in range(c):
            out[(start + 2 * k, 2 * j)] = 1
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

# ----------------------------------------------------------------------------------------------
# Shape library: the drawings live in shapes.txt beside this file (its head describes the
# format); a parametric shape there names one of the builders above.

SHAPES_FILE = os.path.join(HERE, "shapes.txt")
BUILDERS = {f.__name__: f for f in (rect, centered, frame, oval, spiral, plus, brick, hexcols)}


class ShapeError(Exception):
    pass


def builder_call(text, where):
    """A parametric shape written as builder(arguments), with literal arguments only."""
    try:
        call = ast.parse(text.strip(), mode="eval").body
    except SyntaxError as e:
        raise ShapeError("%s: %s" % (where, e.msg))
    if not (isinstance(call, ast.Call) and isinstance(call.func, ast.Name)
            and call.func.id in BUILDERS and not call.keywords):
        raise ShapeError("%s: not a call of a shape builder: %s" % (where, text.strip()))
    try:
        args = [ast.literal_eval(a) for a in call.args]
    except ValueError:
        raise ShapeError("%s: the arguments must be plain values: %s" % (where, text.strip()))
    return BUILDERS[call.func.id](*args)


def read_shapes(path=SHAPES_FILE):
    """{motif: {key: picture text, list of layer pictures, or {(x, y): height}}}, in file order."""
    with open(path) as f:
        lines = f.read().split("\n")
    pic = {}
    i = 0
    while i < len(lines):
        where = "%s:%d" % (os.path.basename(path), i + 1)
        words = lines[i].split(None, 3)
        i += 1
        if not words or words[0].startswith("#"):
            continue
        if words[0] == "motif" and len(words) == 2:
            pic.setdefault(words[1], {})
            continue
        if words[0] != "shape" or len(words) < 3:
            raise ShapeError("%s: expected 'shape NAME KEY' or 'motif NAME'" % where)
        drawings = pic.setdefault(words[1], {})
        if words[2] in drawings:
            raise ShapeError("%s: %s %s is drawn twice" % (where, words[1], words[2]))
        if len(words) == 4:
            if not words[3].startswith("="):
                raise ShapeError("%s: expected '= builder(arguments)'" % where)
            drawings[words[2]] = builder_call(words[3][1:], where)
            continue
        layers = [[]]
        while True:
            if i >= len(lines):
                raise ShapeError("%s: the picture has no 'end'" % where)
            row = lines[i]
            i += 1
            if row == "end":
                break
            if row == "layer":
                layers.append([])
            else:
                layers[-1].append(row)
        pictures = ["\n" + "\n".join(rows) + "\n" for rows in layers]
        drawings[words[2]] = pictures[0] if len(pictures) == 1 else pictures
    return pic


PIC = read_shapes()


# ----------------------------------------------------------------------------------------------
# The levels: shape, which drawing of it, recipe, difficulty, name. Each list is ordered by the
# builder (size, height and tightness, with a breather now and then).

FAMILY = {}
for _family, _keys in {
    "symbol": "heart star hexagram spade club gem infinity arrow chevron note word_hi word_ok "
              "target eye",
    "animal": "turtle tortoise crab owl butterfly fish elephant whale octopus rabbit frog bat "
              "duck penguin fox ladybug spider dragonfly swan bone paw bee dino cat giraffe bear "
              "lion scarab",
    "building": "castle fortress arch_bridge aqueduct house pagoda lighthouse torii igloo palace "
                "eiffel temple ziggurat pyramid pyramids_trio great_wall skyline rook colosseum "
                "twin_towers tent",
    "object": "key crown shield sword hammer padlock dice lantern kite balloon gift teapot vase "
              "bell trophy bowl umbrella hourglass gear robot anchor alarm_clock helmet "
              "candelabra light_bulb chest anvil teacup ferris_wheel wedding_cake top_hat jersey "
              "cauldron sofa suitcase camera piggy_bank sombrero tv kettle_drum mitre boot",
    "vehicle": "sailboat galleon rocket airplane locomotive car submarine airship helicopter bus "
               "ark",
    "nature": "mushroom pine palm cactus apple cherries mountain volcano sun moon cloud raindrop "
              "snowflake lightning saturn snowman tulip lotus clover leaf oak strawberry "
              "watermelon cupcake lemon scallop beehive",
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
    ("bone", "s", "", "E", "Dog Bone"),
    ("cupcake", "s", "", "E", "Cupcake"),
    ("pyramid", "s", "h", "E", "Little Pyramid"),
    ("diamond", "s", "", "E", "Little Diamond"),
    ("hexagon", "s", "h", "E", "Honey Cell"),
    ("octagon", "s", "", "E", "Stop Sign"),
    ("pebble", "s", "", "E", "Pebble"),
    ("frame", "s", "", "E", "Picture Frame"),
    ("spiral", "s", "", "E", "Little Spiral"),
    ("cross", "s", "", "E", "Plus Sign"),
    ("saltire", "s", "", "E", "X Marks the Spot"),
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
    ("shield", "k", "hhh", "H", "Kite Shield"),
    ("shield", "k", "yh", "H", "Tower Shield"),
    ("castle", "k", "hhhh", "H", "Castle Keep"),
    ("arch_bridge", "k", "yyhh", "H", "Viaduct"),
    ("arch_bridge", "k", "hhsh", "H", "Drawbridge"),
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
    ("robot", "k", "hhyh", "H", "Android"),
    ("mushroom", "k", "hhhh", "H", "Toadstool Tower"),
    ("mushroom", "k", "hh", "H", "Morel"),
    ("apple", "k", "hhyh", "H", "Apple Core"),
    ("cloud", "k", "hhh", "H", "Storm Front"),
    ("cloud", "k", "hx", "H", "Cumulus"),
    ("volcano", "k", "hh", "H", "Mount Fire"),
    ("volcano", "k", "yhh", "H", "Eruption"),
    ("mountain", "k", "xhh", "H", "Twin Peaks"),
    ("mountain", "k", "xxh", "H", "High Summit"),
    ("saturn", "k", "hhhh", "H", "Ringed Planet"),
    ("saturn", "k", "yyy", "H", "Gas Giant"),
    ("raindrop", "k", "yhhh", "H", "Dewdrop"),
    ("raindrop", "k", "hhhy", "H", "Teardrop"),
    ("elephant", "k", "hhh", "H", "Mammoth"),
    ("elephant", "k", "hhs", "H", "War Elephant"),
    ("whale", "k", "hhhh", "H", "Sperm Whale"),
    ("whale", "k", "hhyh", "H", "Humpback"),
    ("frog", "k", "hh", "H", "Bullfrog"),
    ("penguin", "k", "hhhh", "H", "Emperor Penguin"),
    ("penguin", "k", "yhhh", "H", "King Penguin"),
    ("fox", "k", "yyh", "H", "Arctic Fox"),
    ("fox", "k", "hyyh", "H", "Fennec"),
    ("ladybug", "k", "hhh", "H", "Lucky Ladybug"),
    ("ladybug", "k", "hhhh", "H", "Spotted Beetle"),
    ("paw", "k", "shh", "H", "Bear Tracks"),
    ("locomotive", "k", "yhhh", "H", "Express Train"),
    ("locomotive", "k", "hyhh", "H", "Iron Horse"),
    ("car", "k", "xh", "H", "Vintage Car"),
    ("car", "k", "xhh", "H", "Limousine"),
    ("submarine", "k", "hhh", "H", "Deep Diver"),
    ("submarine", "k", "hhy", "H", "Nautilus"),
    ("tortoise", "k", "yy", "H", "Tortoise"),
    ("lotus", "k", "hhhx", "H", "Sacred Lotus"),
    ("lotus", "k", "yhh", "H", "Lotus Throne"),
    ("oak", "k", "hhh", "H", "Mighty Oak"),
    ("oak", "k", "hhy", "H", "Greenwood"),
    ("cupcake", "l", "hhhh", "H", "Muffin Tower"),
    ("watermelon", "l", "hh", "H", "Melon Slice"),
    ("watermelon", "l", "hhh", "H", "Summer Melon"),
    ("bear", "k", "hh", "H", "Grizzly"),
    ("airship", "l", "hh", "H", "Zeppelin"),
    ("helmet", "k", "hhh", "H", "Iron Helm"),
    ("helmet", "k", "hhhx", "H", "Gladiator"),
    ("light_bulb", "k", "hhhh", "H", "Bright Idea"),
    ("light_bulb", "k", "hhhx", "H", "Light Bulb"),
    ("anvil", "k", "hhhh", "H", "Anvil"),
    ("anvil", "k", "yhhh", "H", "Blacksmith"),
    ("apple", "l", "hhh", "H", "Apple Pie"),
    ("bowl", "l", "hhhh", "H", "Mixing Bowl"),
    ("cloud", "l", "hh", "H", "Nimbus"),
    ("lantern", "l", "xhhh", "H", "Festival Lantern"),
    ("padlock", "l", "hhhh", "H", "Vault Lock"),
    ("raindrop", "l", "xhhh", "H", "Waterfall"),
    ("balloon", "l", "hhhh", "H", "Balloon Race"),
    ("sword", "l", "shh", "H", "Excalibur"),
    ("sword", "l", "xhh", "H", "Sabre"),
    ("arrow", "l", "xhh", "H", "Broad Arrow"),
    ("hammer", "l", "shh", "H", "War Hammer"),
    ("letter_e", "l", "xxh", "H", "Capital E"),
    ("letter_z", "l", "xxh", "H", "Capital Z"),
    ("letter_t", "l", "sshy", "H", "Capital T"),
    ("bone", "l", "shh", "H", "Dinosaur Bone"),
    ("key", "l", "yyh", "H", "Golden Key"),
    ("mountain", "l", "yhh", "H", "Mountain Pass"),
    ("penguin", "l", "yhh", "H", "Rockhopper"),
    ("vase", "l", "hhhh", "H", "Flower Vase"),
    ("twin_towers", "l", "hh", "H", "Twin Spires"),
    ("pyramid", "k", "hhh", "H", "Great Pyramid"),
    ("pyramid", "k", "yyy", "H", "Sun Pyramid"),
    ("pyramid", "t", "hhhh", "H", "Pyramid of Stars"),
    ("crystal", "k", "yyy", "H", "Crystal Cave"),
    ("hexagon", "m", "yyy", "H", "Hex Tower"),
    ("octagon", "m", "hhhh", "H", "Octagon Keep"),
    ("octagon", "k", "hh", "H", "Octagon Hall"),
    ("pebble", "k", "yy", "H", "Standing Stone"),
    ("cross", "k", "hhhh", "H", "Iron Cross"),
    ("cross", "k", "hhhx", "H", "Crossroads"),
    ("triangle", "k", "yyy", "H", "Mountain Shrine"),
    ("wall", "k", "yy", "H", "Castle Wall"),
    ("diamond", "l", "yyy", "H", "Black Diamond"),
    ("frame", "l", "hyyy", "H", "Cloister"),
    ("pyramids_trio", "m", "yhh", "H", "Valley of Kings"),
    ("car", "l", "yyh", "H", "Race Car"),
    ("paw", "l", "shh", "H", "Lion Tracks"),
    ("cupcake", "l", "hhh", "H", "Frosted Cake"),
    ("strawberry", "l", "hhhh", "H", "Strawberry Patch"),
    ("pyramids_trio", "m", "yyy", "H", "Giza"),
    ("pebble", "m", "hh", "H", "River Stone"),
    ("wall", "k", "yh", "H", "Rampart"),
    ("top_hat", "k", "hhhh", "H", "Top Hat"),
    ("top_hat", "k", "yhhh", "H", "Magician's Hat"),
    ("cauldron", "k", "hh", "H", "Witch's Cauldron"),
    ("sofa", "k", "hhh", "H", "Sofa"),
    ("sofa", "k", "yhh", "H", "Chesterfield"),
    ("suitcase", "k", "hhy", "H", "Suitcase"),
    ("suitcase", "k", "hhh", "H", "Steamer Trunk"),
    ("tv", "k", "hhh", "H", "Television"),
    ("tv", "k", "yhh", "H", "Retro TV"),
    ("kettle_drum", "k", "hh", "H", "Kettle Drum"),
    ("kettle_drum", "k", "yy", "H", "Timpani"),
    ("sombrero", "k", "xhh", "H", "Sombrero"),
    ("sombrero", "k", "sh", "H", "Fiesta Hat"),
    ("boot", "k", "yyhh", "H", "Riding Boot"),
    ("scallop", "k", "hhhh", "H", "Scallop Shell"),
    ("piggy_bank", "k", "hhh", "H", "Piggy Bank"),
    ("mitre", "k", "shhh", "H", "Bishop's Mitre"),
    ("camera", "k", "hhh", "H", "Camera"),
    ("ark", "k", "hhhh", "H", "Noah's Ark"),
    ("jersey", "k", "hhh", "H", "Football Jersey"),
    ("eye", "k", "yhh", "H", "All-Seeing Eye"),
    ("lemon", "k", "hh", "H", "Lemon"),
    ("scallop", "k", "hhy", "H", "Cockle Shell"),
    ("piggy_bank", "k", "hh", "H", "Money Box"),
    ("volcano", "k", "hhh", "H", "Krakatoa"),
]


# ----------------------------------------------------------------------------------------------
# Assembling the three lists


def unique_faces(diff, tiles):
    """Easy levels give every face to exactly one pair, so a player can never get stuck."""
    if diff == "E":
        return tiles // 2
    return max(15, min(MAX_FACES, (tiles + 2) // 4))


class Level:
    """A layout with the figures the checks and the table need."""

    def __init__(self, diff, asset, name, unique, layers):
        self.diff, self.asset, self.name, self.unique = diff, asset, name, unique
        self.layers = layers
        self.tiles = sum(len(l) for l in layers)
        self.free = Board(layers).free_at_start()
        self.width, self.height = footprint(layers)
        self.grid = (self.width, self.height)
        self.mean = self.attempts = None
        # Known only from the build: whether the drawing it came from is mirror symmetric.
        self.symmetric_shape = False


class Entry(Level):
    """One row of LEVELS, built."""

    def __init__(self, motif, shape, recipe, diff, name):
        layers, self.note = build_layers(PIC[motif][shape], recipe)
        tiles = sum(len(l) for l in layers)
        super().__init__(diff, None, name, unique_faces(diff, tiles), layers)
        self.motif, self.shape, self.recipe = motif, shape, recipe
        self.symmetric_shape = is_symmetric_x(build_layers(PIC[motif][shape], "")[0])

    @property
    def family(self):
        return FAMILY.get(self.motif, self.motif)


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
    # Tightness counts for more in the hard list, where few free tiles are the point.
    wt, wl, wf = (0.35, 0.2, 0.45) if entries and entries[0].diff == "H" else (0.5, 0.2, 0.3)
    return [wt * a + wl * b + wf * c for a, b, c in zip(t, l, f)]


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
    entries = [Entry(*row) for row in LEVELS]
    lists = {}
    for d, info in DIFFICULTIES.items():
        seq = order_list([e for e in entries if e.diff == d])
        for i, e in enumerate(seq, 1):
            e.asset = "%s%d" % (info["prefix"], i)
        lists[d] = seq
    return lists


def read_files():
    lists = {}
    for d, info in DIFFICULTIES.items():
        seq = []
        for p in parse_file(os.path.join(OUT_DIR, info["file"])):
            lv = Level(d, p["asset"], p["name"], p["unique"], p["layers"])
            lv.grid = (p["widths"].pop() if len(p["widths"]) == 1 else None,
                       p["heights"].pop() if len(p["heights"]) == 1 else None)
            seq.append(lv)
        lists[d] = seq
    return lists


def run_simulations(levels, jobs):
    keys = [tuple(tuple(sorted(l)) for l in lv.layers) for lv in levels]
    with ProcessPoolExecutor(jobs) as ex:
        for lv, (mean, attempts) in zip(levels, ex.map(simulate_key, keys, chunksize=2)):
            lv.mean, lv.attempts = mean, attempts


# ----------------------------------------------------------------------------------------------
# Checks


def check_levels(lists):
    """Every rule, on the levels as read back from the files. Returns a list of problems."""
    problems = []
    seen_names = {}
    seen_forms = {}
    for d, seq in lists.items():
        info = DIFFICULTIES[d]
        if len(seq) != info["count"]:
            problems.append("%s: %d levels, want %d" % (info["file"], len(seq), info["count"]))
        for i, lv in enumerate(seq, 1):
            where = "%s (%s)" % (lv.asset, lv.name)
            if lv.asset != "%s%d" % (info["prefix"], i):
                problems.append("%s: expected asset name %s%d here" % (where, info["prefix"], i))
            layers = lv.layers
            if not layers or any(not l for l in layers):
                problems.append("%s: empty layer" % where)
                continue
            for li, l in enumerate(layers):
                if overlaps(l):
                    problems.append("%s: overlapping tiles on layer %d" % (where, li))
            for li, t in unsupported(layers):
                problems.append("%s: tile %s on layer %d is not supported" % (where, t, li))
            if lv.grid != (lv.width, lv.height) or normalise(layers) != list(layers):
                problems.append("%s: grid is not the bounding box of the tiles" % where)
            lo, hi = info["tiles"]
            if not lo <= lv.tiles <= hi:
                problems.append("%s: %d tiles, want %d..%d" % (where, lv.tiles, lo, hi))
            if lv.tiles % 2:
                problems.append("%s: odd tile count" % where)
            lo, hi = info["layers"]
            if not lo <= len(layers) <= hi:
                problems.append("%s: %d layers, want %d..%d" % (where, len(layers), lo, hi))
            mc, mr = (EASY_MAX_COLS, EASY_MAX_ROWS) if d == "E" else (MAX_COLS, MAX_ROWS)
            if lv.width > mc or lv.height > mr:
                problems.append("%s: footprint %dx%d over %dx%d" % (
                    where, lv.width, lv.height, mc, mr))
            if lv.free < (EASY_MIN_FREE if d == "E" else MIN_FREE):
                problems.append("%s: only %d free tiles at the start" % (where, lv.free))
            if lv.unique != unique_faces(d, lv.tiles) or lv.unique > MAX_FACES:
                problems.append("%s: unique %s, want %d" % (
                    where, lv.unique, unique_faces(d, lv.tiles)))
            if lv.mean is not None:
                if lv.mean >= MEAN_RESTART_TARGET:
                    problems.append("%s: mean restarts %.2f" % (where, lv.mean))
                if lv.attempts > MAX_ATTEMPTS_PER_SEED:
                    problems.append("%s: a seed needed %d attempts" % (where, lv.attempts))
            if lv.symmetric_shape and not is_symmetric_x(layers):
                problems.append("%s: lost the mirror symmetry of its shape" % where)
            if not lv.name or not all(c.isalnum() or c in " -'" for c in lv.name):
                problems.append("%s: bad name" % where)
            if lv.name in seen_names:
                problems.append("%s: name also used by %s" % (where, seen_names[lv.name]))
            seen_names[lv.name] = lv.asset
            form = canonical(layers)
            if form in seen_forms:
                problems.append("%s: same layout as %s (maybe mirrored)" % (where, seen_forms[form]))
            seen_forms[form] = lv.asset
    return problems


def compare_with_build(files, built):
    """The files must be exactly what the shape library builds."""
    problems = []
    for d in DIFFICULTIES:
        a, b = files[d], built[d]
        if [lv.asset for lv in a] != [e.asset for e in b]:
            problems.append("%s: levels differ from the build" % DIFFICULTIES[d]["file"])
            continue
        for lv, e in zip(a, b):
            if (lv.name, lv.unique, [set(l) for l in lv.layers]) != (
                    e.name, e.unique, [set(l) for l in e.layers]):
                problems.append("%s: differs from the build; rebuild the files" % lv.asset)
    return problems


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
# Output


def write_files(lists):
    os.makedirs(OUT_DIR, exist_ok=True)
    titles = {"E": "Easy", "M": "Medium", "H": "Hard"}
    for d, seq in lists.items():
        info = DIFFICULTIES[d]
        out = [
            "# %s levels of our mahjong solitaire, written by tools/levels/author_levels.py."
            % titles[d],
            "# Change the shapes there and rebuild rather than editing this file by hand.",
            "# Each layer is a top view in half-tile cells; a tile is a 2x2 block of '#'.",
            "",
        ]
        for e in seq:
            out.append("# %s: %d tiles, %d layer%s, %d free at the start" % (
                e.name, e.tiles, len(e.layers), "" if len(e.layers) == 1 else "s", e.free))
            out.append(format_level(e.asset, e.name, e.unique, e.layers))
        with open(os.path.join(OUT_DIR, info["file"]), "w") as f:
            f.write("\n".join(out))


def print_table(lists):
    print("%-16s %-24s %5s %6s %4s %6s %6s %8s %8s" % (
        "level", "name", "tiles", "layers", "free", "unique", "size", "restarts", "attempts"))
    for seq in lists.values():
        for lv in seq:
            print("%-16s %-24s %5d %6d %4d %6d %6s %8s %8s" % (
                lv.asset, lv.name[:24], lv.tiles, len(lv.layers), lv.free, lv.unique,
                "%dx%d" % (lv.width, lv.height),
                "%.3f" % lv.mean if lv.mean is not None else "-",
                lv.attempts if lv.attempts is not None else "-"))
    print()
    for d, seq in lists.items():
        if not seq:
            continue
        means = [lv.mean for lv in seq if lv.mean is not None]
        print("%-10s %3d levels  tiles %3d..%3d  layers %d..%d  free %2d..%2d  "
              "worst mean restarts %s  most attempts %s" % (
                  DIFFICULTIES[d]["file"], len(seq), min(lv.tiles for lv in seq),
                  max(lv.tiles for lv in seq), min(len(lv.layers) for lv in seq),
                  max(len(lv.layers) for lv in seq), min(lv.free for lv in seq),
                  max(lv.free for lv in seq), "%.3f" % max(means) if means else "-",
                  max((lv.attempts for lv in seq if lv.attempts is not None), default="-")))


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--preview", metavar="LEVEL", help="print one level, one block per layer")
    ap.add_argument("--check", action="store_true", help="check the files without rewriting")
    ap.add_argument("--motifs", action="store_true", help="list the shapes and their uses")
    ap.add_argument("--no-sim", action="store_true", help="skip the deal simulation")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    args = ap.parse_args()

    built = assemble()
    by_asset = {e.asset: e for seq in built.values() for e in seq}
    if args.motifs:
        uses = {}
        for seq in built.values():
            for e in seq:
                uses.setdefault(e.motif, []).append(e.asset)
        for m in sorted(PIC):
            print("%-14s %-9s %s" % (m, FAMILY.get(m, "-"), " ".join(uses.get(m, []))))
        print("%d shapes, %d in use" % (len(PIC), len(uses)))
        return
    if not args.check:
        write_files(built)
    files = read_files()
    for seq in files.values():
        for lv in seq:
            e = by_asset.get(lv.asset)
            if e is not None and [set(l) for l in e.layers] == [set(l) for l in lv.layers]:
                lv.symmetric_shape = e.symmetric_shape
    if args.preview:
        lv = next((lv for seq in files.values() for lv in seq
                   if args.preview in (lv.asset, lv.name)), None)
        if lv is None:
            sys.exit("no level " + args.preview)
        e = by_asset.get(lv.asset)
        origin = " (%s/%s %s)" % (e.motif, e.shape, e.recipe or "-") if e else ""
        print("%s  %s%s  %d tiles, %d layers, %d free at the start, unique %d" % (
            lv.asset, lv.name, origin, lv.tiles, len(lv.layers), lv.free, lv.unique))
        print(preview(lv.layers))
        return
    if not args.no_sim:
        run_simulations([lv for seq in files.values() for lv in seq], args.jobs)
    problems = check_levels(files) + compare_with_build(files, built)
    print_table(files)
    if problems:
        print("\n%d problem(s):" % len(problems))
        for p in problems:
            print("  " + p)
        sys.exit(1)
    print("\nall checks passed")


if __name__ == "__main__":
    main()
