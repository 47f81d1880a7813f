"""Turns the sources under content/ into the game's assets. Only what is out of date is baked again."""
import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path[0] = str(Path(__file__).resolve().parent.parent)

from bake import contact, fonts, jobs, pictures, sheets, sound
from bake.source import ROOT

BAKERS = [fonts, sheets, pictures, sound]


def main():
    parser = argparse.ArgumentParser(prog="bake", description=__doc__)
    parser.add_argument("--out", type=Path, default=ROOT / "build/assets", help="the assets folder")
    parser.add_argument("--contact-sheet", type=Path, metavar="PNG", help="also lay out the baked pictures, labelled")
    parser.add_argument("--match", default="", metavar="REGEX", help="the names to put on the contact sheet")
    parser.add_argument("--zoom", type=int, default=4, help="how much the contact sheet enlarges small pictures")
    args = parser.parse_args()

    errors = jobs.bake([job for baker in BAKERS for job in baker.jobs()], args.out)
    if errors:
        sys.exit("\n".join(errors))
    if args.contact_sheet:
        contact.draw(args.out, args.match, args.zoom).save(args.contact_sheet)


main()
