"""Where things are on the installer's windows, and finding a box's buttons on its picture:
shared by the whole-program tests and the scripts that drive the installer by clicks."""
from PIL import Image

# Points of the 640 x 400 main window.
INSTALL = (320, 292)
LICENCE_OPTION = (32, 362)
CUSTOM_OR_BACK = (590, 362)
PATH_EDIT = (260, 198)
BROWSE = (496, 198)
CLOSE_BUTTON = (620, 20)
# Rectangles that change with the page's state.
PATH_SECTION = (92, 180, 548, 252)
PATH_EDIT_BOX = (92, 180, 436, 216)
ERROR_ROW = (92, 222, 548, 250)
INSTALL_BUTTON = (240, 270, 400, 314)
PROGRESS_BAR_ROW, PROGRESS_BAR_X = 232, (80, 560)
# The leave box (436 x 236): its two buttons' centres.
LEAVE_YES, LEAVE_NO = (158, 178), (278, 178)
# The general box (436 x 266): the row of its buttons and its close button.
BOX_BUTTON_ROW, BOX_CLOSE = 215, (399, 39)


def box_buttons(display, box, path):
    """Centres of a general box's buttons, left to right, found on its screenshot."""
    image = Image.open(display.screenshot(box, path)).convert("RGB")
    panel = image.getpixel((30, BOX_BUTTON_ROW))
    xs = [x for x in range(20, 416)
          if sum(abs(p - q) for p, q in zip(image.getpixel((x, BOX_BUTTON_ROW)), panel)) > 24]
    runs, start = [], None
    for i, x in enumerate(xs):
        if start is None:
            start = x
        if i + 1 == len(xs) or xs[i + 1] - x > 8:
            if x - start >= 40:
                runs.append(((start + x) // 2, BOX_BUTTON_ROW))
            start = None
    return runs
