# The layers, bottom to top, as folders of the tree. Folders in one entry (joined
# by ",") form one layer and may not include each other. The build adds the
# library folders in this order, and the layer check holds every include to it.
set(SCHRIFTLICH_LAYERS
    drawing
    numbers
    notation
    working
    multiplication,division,addition,subtraction
    redraw
    output,practice
    exercises
    progress
    app,tools
    bench,fuzz)
# The folders that hold no library of their own: the programs' benchmarks and
# fuzz targets, added only when asked for.
set(SCHRIFTLICH_OPTIONAL_FOLDERS bench fuzz)
