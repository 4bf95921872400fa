// The one source of each lifetrail_pch_* target: those targets exist to compile their
// precompiled header, which the targets of their kind then reuse.
