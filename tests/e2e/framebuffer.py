#!/usr/bin/python3
"""Reads the screen of a virtual X display from the frame-buffer file Xvfb keeps with -fbdir (an xwd image),
or from copies of it taken while something moved, and answers questions about the notch drawn on it.

  framebuffer.py pixel FILE X Y           brightness (0 black ... 255 white) of one pixel
  framebuffer.py capture FILE OUT SECONDS [ROWS]
                                          copies the top rows of FILE (ROWS of them, by default what the
                                          notch can cover) into OUT/NNNN.fb as fast as it can (whole
                                          frames only: see whole_read), the ms each was taken at into
                                          OUT.times
  framebuffer.py shape FILE|DIR ...       per frame: the box of black pixels at the top centre and whether
                                          its bottom corners are cut (an outline, not a rectangle), and
                                          how many bright pixels lie outside it
  framebuffer.py icons FILE Y0 Y1 X0 X1   centres of the bright marks along the rows Y0..Y1 (icons)
  framebuffer.py differs A B X Y W H      how many pixels of the two frames differ inside the rectangle
  framebuffer.py edges FILE Y X0 X1       the first and the last black pixel of row Y between X0 and X1
  framebuffer.py bottom FILE|DIR X Y      per frame: the last row of the run of black pixels in column X
                                          that starts at row Y (the bottom edge of a dark panel), or "none"
  framebuffer.py cover FILE|DIR X0 X1 Y1  per frame: the box (x0 y0 x1 y1) of the test cover's orange-red
                                          pixels in columns X0..X1 and rows 0..Y1, or "none"
  framebuffer.py png FILE OUT             writes the frame's rows as a PNG image (to look at)
  framebuffer.py digest FILE X Y W H      a digest of what the rectangle shows (equal digests: equal pixels)
  framebuffer.py green FILE|DIR X Y W H   per frame: how many pixels of the rectangle are clearly green
                                          (the unlock marks' success green)
"""
import hashlib
import os
import struct
import sys
import time

TOP_ROWS = 420  # what the notch can cover: the open notch with a banner below it
DARK = 40
BRIGHT = 215


def whole_read(path, size=-1):
    """The file's bytes as one frame: Xvfb writes its screen file while it is read, and a read that an
    update lands in holds rows of two frames (the top of one, the bottom of the next), a picture the screen
    never showed. Two reads one right after the other that agree hold one frame."""
    def read():
        with open(path, "rb") as f:
            return f.read(size)
    data = read()
    for _ in range(1000):
        again = read()
        if again == data:
            break
        data = again
    return data


class Frame:
    def __init__(self, path):
        data = whole_read(path)
        fields = struct.unpack(">25I", data[:100])
        header_size, ncolors = fields[0], fields[19]
        self.width, self.height = fields[4], fields[5]
        self.byte_order = fields[7]
        self.bpp = fields[11] // 8
        self.bpl = fields[12]
        self.offset = header_size + ncolors * 12
        self.data = data
        self.rows = (len(data) - self.offset) // self.bpl

    def level(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.rows):
            return 255
        i = self.offset + y * self.bpl + x * self.bpp
        b = self.data[i:i + 3]
        if self.byte_order != 0:
            b = bytes(reversed(self.data[i:i + self.bpp]))[:3]
        return (b[0] + b[1] + b[2]) // 3

    def rgb(self, x, y):
        """(r, g, b) of one pixel; the 24-bit visual keeps blue in the lowest byte."""
        if not (0 <= x < self.width and 0 <= y < self.rows):
            return (255, 255, 255)
        i = self.offset + y * self.bpl + x * self.bpp
        b = self.data[i:i + 3]
        if self.byte_order != 0:
            b = bytes(reversed(self.data[i:i + self.bpp]))[:3]
        return (b[2], b[1], b[0])


def frames(paths):
    for path in paths:
        if os.path.isdir(path):
            for name in sorted(os.listdir(path)):
                yield os.path.join(path, name)
        else:
            yield path


def shape(frame):
    """The box of black pixels connected to the top centre, its cut corners, and bright pixels outside."""
    cx = frame.width // 2
    top = 2
    if frame.level(cx, top) > DARK:
        return None
    left = cx
    while left > 0 and frame.level(left - 1, top) <= DARK:
        left -= 1
    right = cx
    while right < frame.width - 1 and frame.level(right + 1, top) <= DARK:
        right += 1
    limit = min(frame.rows, TOP_ROWS)

    def dark_run(x):
        """The last row of the black run down column x from the top."""
        y = top
        while y + 1 < limit and frame.level(x, y + 1) <= DARK:
            y += 1
        return y

    # Rows below the top flare: the body's own width, measured a few rows down.
    body_row = min(top + 4, dark_run(cx))
    body_left, body_right = cx, cx
    while body_left > 0 and frame.level(body_left - 1, body_row) <= DARK:
        body_left -= 1
    while body_right < frame.width - 1 and frame.level(body_right + 1, body_row) <= DARK:
        body_right += 1
    # The bottom is the deepest black run over columns across the body: a page may draw a light mark on
    # any one column (the centre's included), never on all of them.
    step = max(1, (body_right - body_left) // 16)
    bottom = max(dark_run(x) for x in range(body_left + step, body_right, step))
    cut = frame.level(body_left, bottom) > DARK and frame.level(body_right, bottom) > DARK
    bright_outside = 0
    for y in range(0, limit, 2):
        for x in range(0, frame.width, 2):
            if left - 2 <= x <= right + 2 and y <= bottom + 2:
                continue
            if frame.level(x, y) >= BRIGHT:
                bright_outside += 1
    return {"width": body_right - body_left + 1, "height": bottom + 1, "cut": cut,
            "bright_outside": bright_outside}


def is_cover(rgb):
    """The orange-red of tests/fixtures/music/cover.png, as the notch draws it."""
    r, g, b = rgb
    return r > 170 and 20 < g < 200 and b < 90


def write_png(frame, out):
    import zlib
    rows = b"".join(b"\0" + bytes(c for x in range(frame.width) for c in frame.rgb(x, y))
                    for y in range(frame.rows))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff)
    with open(out, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", frame.width, frame.rows, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def main(argv):
    command = argv[1]
    if command == "pixel":
        print(Frame(argv[2]).level(int(argv[3]), int(argv[4])))
    elif command == "capture":
        source, out, seconds = argv[2], argv[3], float(argv[4])
        rows = int(argv[5]) if len(argv) > 5 else TOP_ROWS
        os.makedirs(out, exist_ok=True)
        with open(source, "rb") as f:
            head = f.read(100)
        fields = struct.unpack(">25I", head)
        size = fields[0] + fields[19] * 12 + fields[12] * rows
        start = time.monotonic()
        until = start + seconds
        n = 0
        taken = []
        while time.monotonic() < until:
            data = whole_read(source, size)
            name = "%04d.fb" % n
            with open(os.path.join(out, name), "wb") as f:
                f.write(data)
            taken.append("%s %d" % (name, (time.monotonic() - start) * 1000))
            n += 1
            time.sleep(0.008)  # the pace of the frames taken
        # When each frame was taken (ms from the start), beside the folder: a gap tells a capture that
        # was kept from reading from a notch that moved on in one step.
        with open(out.rstrip("/") + ".times", "w") as f:
            f.write("\n".join(taken) + "\n")
        print(n)
    elif command == "shape":
        for path in frames(argv[2:]):
            s = shape(Frame(path))
            name = os.path.basename(path)
            if s is None:
                print(name, "none")
            else:
                print(name, s["width"], s["height"], "cut" if s["cut"] else "square", s["bright_outside"])
    elif command == "icons":
        frame = Frame(argv[2])
        y0, y1, x0, x1 = (int(v) for v in argv[3:7])
        # Icons are light marks on the black notch.
        columns = [x for x in range(x0, x1) if any(frame.level(x, y) >= 60 for y in range(y0, y1))]
        marks, start, last = [], None, None
        for x in columns:
            if start is None:
                start = last = x
            elif x - last > 8:
                marks.append((start + last) // 2)
                start = last = x
            else:
                last = x
        if start is not None:
            marks.append((start + last) // 2)
        print(" ".join(str(m) for m in marks))
    elif command == "edges":
        frame = Frame(argv[2])
        y, x0, x1 = int(argv[3]), int(argv[4]), int(argv[5])
        dark = [x for x in range(x0, x1) if frame.level(x, y) <= DARK]
        print(dark[0], dark[-1]) if dark else print("none")
    elif command == "bottom":
        paths, (x, y) = argv[2:-2], (int(v) for v in argv[-2:])
        for path in frames(paths):
            frame = Frame(path)
            last = None
            for row in range(y, frame.rows):
                if frame.level(x, row) > DARK:
                    break
                last = row
            print(os.path.basename(path), "none" if last is None else last)
    elif command == "differs":
        a, b = Frame(argv[2]), Frame(argv[3])
        x0, y0, w, h = (int(v) for v in argv[4:8])
        changed = sum(1 for y in range(y0, y0 + h) for x in range(x0, x0 + w)
                      if abs(a.level(x, y) - b.level(x, y)) > 40)
        print(changed)
    elif command == "cover":
        paths, (x0, x1, y1) = argv[2:-3], (int(v) for v in argv[-3:])
        for path in frames(paths):
            frame = Frame(path)
            hits = [(x, y) for y in range(0, min(y1, frame.rows), 2) for x in range(x0, x1, 2)
                    if is_cover(frame.rgb(x, y))]
            name = os.path.basename(path)
            if hits:
                xs, ys = [x for x, _ in hits], [y for _, y in hits]
                print(name, min(xs), min(ys), max(xs), max(ys))
            else:
                print(name, "none")
    elif command == "digest":
        frame = Frame(argv[2])
        x, y, w, h = (int(v) for v in argv[3:7])
        x0, x1 = max(0, x) * frame.bpp, min(frame.width, x + w) * frame.bpp
        digest = hashlib.md5()
        for row in range(max(0, y), min(frame.rows, y + h)):
            start = frame.offset + row * frame.bpl
            digest.update(frame.data[start + x0:start + x1])
        print(digest.hexdigest())
    elif command == "green":
        paths, (x0, y0, w, h) = argv[2:-4], (int(v) for v in argv[-4:])
        for path in frames(paths):
            frame = Frame(path)
            count = 0
            for y in range(y0, y0 + h):
                for x in range(x0, x0 + w):
                    r, g, b = frame.rgb(x, y)
                    count += g > 120 and g > r + 40 and g > b + 40
            print(os.path.basename(path), count)
    elif command == "png":
        write_png(Frame(argv[2]), argv[3])
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
