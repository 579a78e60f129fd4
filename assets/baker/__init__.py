"""What all kinds of asset share: jobs, the oven that runs them, and SVG rendering."""
