#!/usr/bin/env python3
"""Writes the game's sounds (sine tones) and pictures (flat colours) under content/Resources.

Same bytes on every run: nothing depends on the clock or the machine. Usage:
    tools/make-media.py [OUTPUT_FOLDER]   (default: content/Resources)
"""
import math
import os
import struct
import sys
import zlib

RATE = 22050

# name: list of (frequency Hz, seconds) notes, played one after another.
SOUNDS = {
    "Sounds/Music": [(262, 0.4), (330, 0.4), (392, 0.4), (330, 0.4)] * 2,
    "Sounds/Click": [(880, 0.05)],
    "Sounds/Step": [(140, 0.06)],
    "Sounds/Jump": [(440, 0.06), (660, 0.08)],
    "Sounds/Land": [(110, 0.1)],
    "Sounds/HardLand": [(80, 0.18)],
    "Sounds/Climb": [(300, 0.07)],
    "Sounds/Action": [(520, 0.08)],
    "Sounds/Collect": [(990, 0.06), (1320, 0.08)],
    "Sounds/Checkpoint": [(523, 0.12), (659, 0.12), (784, 0.2)],
    "Sounds/LevelUp": [(392, 0.1), (523, 0.1), (659, 0.1), (784, 0.25)],
    "Sounds/Die": [(330, 0.15), (220, 0.3)],
    "Sounds/Door": [(180, 0.25)],
    "Sounds/Spring": [(300, 0.05), (600, 0.1)],
    "Sounds/Break": [(90, 0.2)],
    "Sounds/Bonk": [(150, 0.08)],
    "Sounds/Button": [(700, 0.06)],
}

# name: (red, green, blue, alpha), 0-255.
PICTURES = {
    "UI/White": (255, 255, 255, 255),
    "UI/Coin": (250, 200, 40, 255),
    "UI/Crosshair": (255, 255, 255, 220),
    "UI/HandLeft": (60, 130, 240, 255),
    "UI/HandRight": (240, 70, 60, 255),
    "UI/Item": (120, 200, 120, 255),
    "UI/Booster": (200, 120, 240, 255),
    "UI/Skin": (230, 230, 230, 255),
}
PICTURE_SIZE = 16


def wav(notes):
    samples = bytearray()
    for frequency, seconds in notes:
        count = int(RATE * seconds)
        for i in range(count):
            # A short fade at both ends keeps the notes from clicking.
            envelope = min(1.0, i / 200, (count - i) / 200)
            value = int(12000 * envelope * math.sin(2 * math.pi * frequency * i / RATE))
            samples += struct.pack("<h", value)
    header = b"RIFF" + struct.pack("<I", 36 + len(samples)) + b"WAVE"
    header += b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16)
    return header + b"data" + struct.pack("<I", len(samples)) + bytes(samples)


def png(rgba):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    row = b"\x00" + bytes(rgba) * PICTURE_SIZE
    pixels = zlib.compress(row * PICTURE_SIZE, 9)
    header = struct.pack(">IIBBBBB", PICTURE_SIZE, PICTURE_SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b"")


def write(root, name, data):
    path = os.path.join(root, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content", "Resources")
    for name, notes in SOUNDS.items():
        write(root, name + ".wav", wav(notes))
    for name, colour in PICTURES.items():
        write(root, name + ".png", png(colour))


if __name__ == "__main__":
    main()
