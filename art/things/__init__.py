"""Things that turn up in several scenes, each drawn once around (0, 0)."""
