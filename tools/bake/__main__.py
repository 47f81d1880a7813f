"""Turns the sources under content/ into the game's assets. Only what is out of date is baked again."""
import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path[0] = str(Path(__file__).resolve().parent.parent)

from bake import contact, fonts, jobs, layouts, pictures, sheets, sound, stages
from bake.source import ROOT, SourceError

BAKERS = [fonts, sheets, pictures, layouts, sound, stages]


def preview_stage(name, path):
    try:
        print(stages.save_preview(name, path))
    except SourceError as error:
        sys.exit(str(error))


def main():
    parser = argparse.ArgumentParser(prog="bake", description=__doc__)
    parser.add_argument("--out", type=Path, default=ROOT / "build/assets", help="the assets folder")
    parser.add_argument("--contact-sheet", type=Path, metavar="PNG", help="also lay out the baked pictures, labelled")
    parser.add_argument("--match", default="", metavar="REGEX", help="the names to put on the contact sheet")
    parser.add_argument("--zoom", type=int, default=4, help="how much the contact sheet enlarges small pictures")
    parser.add_argument("--stage-preview", nargs=2, metavar=("T-S", "PNG"), help="only check one stage and draw it")
    args = parser.parse_args()

    if args.stage_preview:
        return preview_stage(*args.stage_preview)
    errors = jobs.bake([job for baker in BAKERS for job in baker.jobs()], args.out)
    if errors:
        sys.exit("\n".join(errors))
    if args.contact_sheet:
        contact.draw(args.out, args.match, args.zoom).save(args.contact_sheet)


if __name__ == "__main__":
    main()
