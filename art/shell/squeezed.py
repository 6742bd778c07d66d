"""Pictures with words on them that the game stretches."""
import base64
import dataclasses

from kit import Picture

OVERSAMPLING = 3


@dataclasses.dataclass(frozen=True)
class Lettered:
    """rsvg-convert sets squeezed words off centre, so `picture` is rendered at its true shape and squeezed after."""
    picture: Picture

    @property
    def name(self):
        return self.picture.name

    def write(self, file):
        left, top, width, height = self.picture.view
        dataclasses.replace(self.picture, size=(round(width * OVERSAMPLING), round(height * OVERSAMPLING))).write(file)
        image = (f'<image x="{left}" y="{top}" width="{width}" height="{height}" preserveAspectRatio="none" '
                 f'href="data:image/png;base64,{base64.b64encode(file.read_bytes()).decode()}"/>')
        dataclasses.replace(self.picture, drawing=image).write(file)
