// SVG art drawn by the browser's own rasteriser, as librsvg draws it on a desktop: each file is
// decoded into an image once, while it is preloaded, and a raster is that image drawn at the
// asked size into a canvas (svg_raster_web.cpp reads the pixels back).

Module.svgArt = new Map();
Module.noImageDecoding = true;
Module.noAudioDecoding = true;

// A file's own size in CSS pixels: its width and height where they are absolute, else its viewBox.
Module.svgNaturalSize = function (root) {
  const perUnit = { '': 1, px: 1, in: 96, cm: 96 / 2.54, mm: 96 / 25.4, pt: 96 / 72, pc: 16 };
  const length = name => {
    const match = /^\s*([0-9.eE+-]+)\s*([a-z]*)\s*$/.exec(root.getAttribute(name) || '');
    return match && match[2] in perUnit ? parseFloat(match[1]) * perUnit[match[2]] : NaN;
  };
  const width = length('width'), height = length('height');
  if (width > 0 && height > 0) return { width, height };
  const box = (root.getAttribute('viewBox') || '').trim().split(/[\s,]+/).map(Number);
  return box.length === 4 && box[2] > 0 && box[3] > 0 ? { width: box[2], height: box[3] } : { width: 0, height: 0 };
};

Module.drawSvgArt = function (art, width, height) {
  const canvas = Module.svgCanvas || (Module.svgCanvas = typeof OffscreenCanvas === 'function'
    ? new OffscreenCanvas(1, 1) : document.createElement('canvas'));
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext('2d', { willReadFrequently: true });
  context.clearRect(0, 0, width, height);
  context.drawImage(art.image, 0, 0, width, height);
  return context.getImageData(0, 0, width, height).data;
};

Module.preloadPlugins = Module.preloadPlugins || [];
Module.preloadPlugins.push({
  canHandle: name => name.endsWith('.svg'),
  handle: (bytes, name, onload) => {
    const done = () => onload(bytes);  // a file that cannot be decoded is still kept: the game names it
    let documentElement;
    try {
      documentElement = new DOMParser().parseFromString(new TextDecoder().decode(bytes), 'image/svg+xml').documentElement;
    } catch (e) {
      done();
      return;
    }
    if (!documentElement || documentElement.localName !== 'svg') {
      done();
      return;
    }
    // Stretched to fill the sprite's box, as on a desktop, where a browser would keep the
    // document's proportions inside it: the image has the document's own size (a document with
    // only a viewBox gets that), and its viewBox fills whatever box it is drawn into.
    const size = Module.svgNaturalSize(documentElement);
    if (size.width > 0 && size.height > 0) {
      documentElement.setAttribute('width', size.width);
      documentElement.setAttribute('height', size.height);
    }
    documentElement.setAttribute('preserveAspectRatio', 'none');
    const url = URL.createObjectURL(new Blob([new XMLSerializer().serializeToString(documentElement)],
                                             { type: 'image/svg+xml' }));
    const image = new Image();
    image.src = url;
    image.decode().then(() => {
      Module.svgArt.set(name, { image, width: size.width, height: size.height });
      done();
    }, done);
  },
});
