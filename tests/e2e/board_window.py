"""The board's window on a private X server: where its buttons are, and what a question or a formula
looks like in a screenshot."""

from xsession import is_dark_blue, is_near_black, wait_until

TITLE = "Задания"
CLIENT_SIZE = (862, 590)

# Boxes in client-area pixels (left, top, width, height): twips of the layout divided by 15.
LOWER_PART = (0, 170, 862, 420)

# Enough ink that a few stray pixels of anti-aliasing cannot pass for a question or a formula.
TEXT_PIXELS = 200
FORMULA_PIXELS = 200


def button_centre(number):
    k = number if number <= 11 else number - 11
    return 16 + 72 * (k - 1) + 24, (48 if number <= 11 else 112) + 24


class Board:
    """One running program and its window."""

    def __init__(self, session, program, *args):
        self.session = session
        self.process = session.launch(program, *args)
        self.window = session.window_of(self.process, TITLE)
        self.wait_for("the first paint", painted)

    def shot(self):
        return self.session.screenshot(self.window)

    def wait_for(self, what, holds, timeout=10.0):
        """The first screenshot for which `holds` is true."""
        def shot_that_holds():
            shot = self.shot()
            return shot if holds(shot) else None
        return wait_until(what, shot_that_holds, timeout)

    def settled(self):
        """A screenshot once two in a row agree: a button's hover look goes a paint after the pointer."""
        shots = [self.shot()]

        def same_as_before():
            shots.append(self.shot())
            return shots[-1].rgb == shots[-2].rgb
        wait_until("the window to settle", same_as_before)
        return shots[-1]

    def press(self, number):
        self.session.click(self.window, *button_centre(number))

    def close(self):
        self.session.stop(self.process)


def painted(shot):
    # A window just mapped shows whatever the server had there; once drawn, its face is one colour.
    face = [shot.pixel(x, y) for x, y in ((850, 10), (5, 585), (431, 300), (850, 580))]
    return face[0] != (0, 0, 0) and face.count(face[0]) == len(face)


def question_shown(shot, box):
    return shot.count(box, is_dark_blue) >= TEXT_PIXELS


def formula_shown(shot, box):
    return shot.count(box, is_near_black) >= FORMULA_PIXELS


def nothing_shown(shot):
    return shot.count(LOWER_PART, is_dark_blue) == 0
