"""Sound and music of the game: synthesis, scores, rendering and checks."""
