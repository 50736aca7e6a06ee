"""Reads a DXF drawing with ezdxf's recovering loader and auditor, and prints
what it found as one JSON object: the loader's and the auditor's errors and
fixes, the entities per "TYPE/layer" in the model space and per block (a
polyline's vertices and its SEQEND counted as entities of their own, as they
stand in the file), and every text as (layer, text).

Usage: python3 dxf_strict_read.py FILE.dxf
Exits 2 when ezdxf cannot be imported, so that a missing reader is a failure."""

import json
import sys
from collections import Counter

try:
    import ezdxf
    from ezdxf import recover
except ImportError as e:
    print(json.dumps({"import_error": str(e)}))
    sys.exit(2)


def issues(entries):
    return [f"{e.code}: {e.message}" for e in entries]


def count(entities):
    counts = Counter()
    for e in entities:
        layer = e.dxf.get("layer", "")
        counts[f"{e.dxftype()}/{layer}"] += 1
        if e.dxftype() == "POLYLINE":
            counts[f"VERTEX/{layer}"] += len(e.vertices)
            if e.seqend is not None:
                counts[f"SEQEND/{e.seqend.dxf.get('layer', '')}"] += 1
    return counts


def main(path):
    doc, loading = recover.readfile(path)
    audit = doc.audit()
    msp = doc.modelspace()
    blocks = {}
    for block in doc.blocks:
        if block.name.lower() in ("*model_space", "*paper_space", "$model_space", "$paper_space"):
            continue
        blocks[block.name] = sum(count(block).values())
    result = {
        "ezdxf": ezdxf.__version__,
        "encoding": doc.encoding,
        "load_errors": issues(loading.errors),
        "load_fixes": issues(loading.fixes),
        "audit_errors": issues(audit.errors),
        "audit_fixes": issues(audit.fixes),
        "entities": dict(count(msp)),
        "blocks": blocks,
        "texts": [[e.dxf.layer, e.dxf.text] for e in msp.query("TEXT")],
    }
    print(json.dumps(result, ensure_ascii=True))


if __name__ == "__main__":
    main(sys.argv[1])
