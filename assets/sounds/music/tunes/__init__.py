"""One score for each screen that has music."""
