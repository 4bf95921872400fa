"""The game's sounds and music, synthesised: run `python3 content/kit/audio/make_sounds.py` and
commit what it writes to content/audio/. Effects are WAV files; the two music loops are Ogg
Vorbis when sox is there to encode them (Debian's sox), else WAV. The WAV files come out the
same on every run; the Ogg files differ in their stream serial numbers only."""
import math
import os
import random
import shutil
import struct
import subprocess
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "audio"))


def note(name):
    """Frequency of a note such as "A4" or "C#5"."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}[name[0]]
    steps += name.count("#") - name.count("b")
    return 440.0 * 2 ** ((steps + 12 * (int(name[-1]) - 4)) / 12)


def tone(seconds, freq, wave_form="sine", attack=0.005, release=None, glide=None, vibrato=0.0):
    """One note with a linear attack and an exponential release; glide slides to another pitch."""
    n = int(seconds * RATE)
    release = seconds if release is None else release
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = freq if glide is None else freq * (glide / freq) ** (t / seconds)
        f *= 1 + vibrato * math.sin(2 * math.pi * 5.5 * t)
        phase += 2 * math.pi * f / RATE
        if wave_form == "sine":
            v = math.sin(phase)
        elif wave_form == "square":
            v = 0.5 if math.sin(phase) >= 0 else -0.5
        elif wave_form == "triangle":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:  # soft saw: a few harmonics
            v = sum(math.sin(k * phase) / k for k in range(1, 6)) * 0.5
        env = min(1.0, t / attack) * math.exp(-4.0 * t / release)
        out.append(v * env)
    return out


def noise(seconds, release, smooth=0.0, seed=1):
    """White noise through a one-pole low-pass (smooth 0..1) with an exponential release."""
    rnd = random.Random(seed)
    out, last = [], 0.0
    for i in range(int(seconds * RATE)):
        last = last * smooth + rnd.uniform(-1, 1) * (1 - smooth)
        out.append(last * math.exp(-4.0 * (i / RATE) / release))
    return out


def mix(*parts):
    """Adds (offset seconds, samples, gain) parts into one buffer."""
    length = max(int(off * RATE) + len(s) for off, s, _ in parts)
    out = [0.0] * length
    for off, samples, gain in parts:
        start = int(off * RATE)
        for i, v in enumerate(samples):
            out[start + i] += v * gain
    return out


def fade_ends(samples, seconds=0.004):
    n = max(1, int(seconds * RATE))
    for i in range(min(n, len(samples))):
        samples[i] *= i / n
        samples[-1 - i] *= i / n
    return samples


def write_wav(path, samples, peak=0.8):
    top = max(1e-9, max(abs(v) for v in samples))
    data = b"".join(struct.pack("<h", int(v / top * peak * 32767)) for v in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(data)


def arpeggio(names, step, length, **kw):
    return mix(*[(i * step, tone(length, note(n), **kw), 1.0) for i, n in enumerate(names)])


EFFECTS = {
    "pickup": lambda: mix((0, tone(0.07, note("A5"), "triangle"), 1), (0.05, tone(0.1, note("E6"), "triangle"), 0.9)),
    "stack": lambda: mix((0, tone(0.12, 180, glide=110), 1), (0, noise(0.03, 0.02, 0.3), 0.4)),
    "handover": lambda: arpeggio(["E5", "C#5", "A4"], 0.07, 0.15, wave_form="triangle"),
    "gate_open": lambda: mix((0, tone(0.5, 220, "saw", attack=0.05, release=0.9, glide=660), 0.6),
                             (0, noise(0.5, 0.4, 0.85, seed=2), 0.7)),
    "stage_won": lambda: arpeggio(["C5", "E5", "G5", "C6"], 0.09, 0.35, wave_form="triangle"),
    "stage_lost": lambda: arpeggio(["A4", "F4", "D4"], 0.16, 0.35, wave_form="saw"),
    "life_lost": lambda: tone(0.4, 200, "square", release=0.5, glide=90),
    "revived": lambda: mix(*[(i * 0.06, tone(0.4, note(n), vibrato=0.01), 0.8)
                             for i, n in enumerate(["C5", "G5", "C6", "E6", "G6"])]),
    "wipe": lambda: fade_ends(noise(0.45, 0.6, 0.93, seed=3)),
    "ad_tick": lambda: tone(0.06, 1320, "square", release=0.05),
    "button": lambda: mix((0, tone(0.04, 1000, release=0.03), 1), (0, noise(0.01, 0.01, 0.2, seed=4), 0.3)),
    "report_box": lambda: mix((0, tone(0.3, note("E6"), release=0.25), 1), (0, tone(0.3, note("E7"), release=0.1), 0.3)),
    "score_tick": lambda: tone(0.035, note("B6"), "triangle", release=0.03),
    "heaven": lambda: mix(*[(0, tone(1.8, note(n), attack=0.4, release=2.5, vibrato=0.004), 1)
                            for n in ["C5", "E5", "G5", "C6"]]),
    "hell": lambda: mix((0, tone(1.8, 55, "saw", attack=0.2, release=2.0, glide=41), 1),
                        (0, tone(1.8, 58.3, "saw", attack=0.2, release=2.0, glide=43), 0.8),
                        (0, noise(1.8, 1.5, 0.97, seed=5), 0.8)),
    "map_node": lambda: arpeggio(["G5", "D6", "G6"], 0.08, 0.4, vibrato=0.003),
    "step": lambda: fade_ends(noise(0.06, 0.04, 0.7, seed=6)),
    # the casino: the reels' clatter while they spin, and coins pouring out at a win
    "slot_reels": lambda: mix(*[(i * 0.09, fade_ends(noise(0.03, 0.02, 0.5, seed=7 + i % 3)), 0.7) for i in range(20)]),
    "jackpot": lambda: mix((0, arpeggio(["C6", "E6", "G6", "C7"], 0.07, 0.3, wave_form="square"), 0.8), *[
        (0.3 + i * 0.05, tone(0.12, note(["E7", "G7", "C7"][i % 3]), "triangle", release=0.1), 0.5) for i in range(14)]),
}


def loop(bpm, bars, bass, chords, melody):
    """A loop of whole bars: a bass note per beat, a chord pad per bar, a melody of (beat, note,
    beats) entries; every note ends inside the loop, so it repeats without a click."""
    beat = 60.0 / bpm
    total = int(bars * 4 * beat * RATE)
    parts = []
    for i in range(bars * 4):
        parts.append((i * beat, tone(beat * 0.9, note(bass[(i // 4) % len(bass)]), "triangle", release=beat), 0.5))
    for b in range(bars):
        for n in chords[b % len(chords)]:
            parts.append((b * 4 * beat, tone(4 * beat * 0.98, note(n), attack=0.08, release=6 * beat), 0.12))
    for start, n, length in melody:
        parts.append((start * beat, tone(length * beat * 0.95, note(n), "square", release=length * beat * 1.5), 0.16))
    out = mix(*parts)[:total]
    return fade_ends(out + [0.0] * (total - len(out)), 0.002)


MUSIC = {
    "music_levels": lambda: loop(
        128, 4, ["C3", "A2", "F2", "G2"],
        [["C4", "E4", "G4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"]],
        [(0, "E5", 1), (1, "G5", 1), (2, "C6", 1.5), (4, "A5", 1), (5, "E5", 1), (6, "C5", 1.5),
         (8, "F5", 1), (9, "A5", 1), (10, "C6", 1), (11, "A5", 1), (12, "G5", 1.5), (14, "B5", 1.5)]),
    "music_map": lambda: loop(
        84, 4, ["F2", "C3", "D3", "A#2"],
        [["F3", "A3", "C4"], ["C4", "E4", "G4"], ["D4", "F4", "A4"], ["A#3", "D4", "F4"]],
        [(0, "A4", 2), (2, "C5", 2), (4, "G4", 3), (8, "F4", 2), (10, "A4", 2), (12, "D5", 3)]),
}


def write_bank(path, sox):
    """The sound bank: each name the game plays, and its file."""
    entries = [(name, name + ".wav") for name in EFFECTS]
    entries += [(name, name + (".ogg" if sox else ".wav")) for name in MUSIC]
    lines = ['    { "name": "%s", "clip": { "asset": "audio/%s" } }' % entry for entry in entries]
    text = "// Written by content/kit/audio/make_sounds.py.\n"
    text += '{ "type": "SoundBank", "sounds": [\n' + ",\n".join(lines) + " ] }\n"
    open(path, "w").write(text)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, make in EFFECTS.items():
        write_wav(os.path.join(OUT, name + ".wav"), make())
    sox = shutil.which("sox")
    for name, make in MUSIC.items():
        wav = os.path.join(OUT, name + ".wav")
        write_wav(wav, make(), peak=0.6)
        if sox:
            subprocess.run([sox, wav, "-C", "3", os.path.join(OUT, name + ".ogg")], check=True)
            os.remove(wav)
    write_bank(os.path.join(OUT, "sounds.json"), sox)
    print("make_sounds: wrote", len(EFFECTS) + len(MUSIC), "files into", OUT)


if __name__ == "__main__":
    main()
