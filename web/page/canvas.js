// canvas.js: the canvas: one canvas pixel per skin pixel, scaled crisply to the screen, and the game's
// pixels copied into it when the game shows them.

// The scale of the canvas in CSS pixels per skin pixel: a whole number of device pixels per skin pixel
// wherever one fits, so that every skin pixel is the same square of screen pixels. Below one device
// pixel (a small screen), and on screens of small pixels (a ratio of 2 or more) where the whole number
// would leave more than 15 % of the room unused, the largest scale that fits. (A phone's board is worth
// that room: a 1248 px wide skin on a 768 px tablet at a ratio of 2 fills 81 % at one device pixel.) A
// skin of the player's own is never enlarged by a fraction on a screen of large pixels; the default skin
// comes at the size that fills the room (start.js). Drawn down a little, nearest-neighbour scaling keeps
// it sharp, and pixels that small hide the odd missing column; drawn down more (DrawnDown), it is
// smoothed, since whole rows of it would go missing.
export function fitScale(skinWidth, skinHeight, stageWidth, stageHeight, devicePixelRatio) {
  if (skinWidth <= 0 || skinHeight <= 0 || stageWidth <= 0 || stageHeight <= 0) return 0;
  const fit = Math.min((stageWidth * devicePixelRatio) / skinWidth, (stageHeight * devicePixelRatio) / skinHeight);
  const whole = Math.floor(fit);
  const fraction = whole < 1 || (devicePixelRatio >= 2 && whole / fit < 0.85);
  return (fraction ? fit : whole) / devicePixelRatio;
}

// Below this many device pixels per skin pixel the canvas is drawn down smoothly.
export const DrawnDown = 0.85;

export function createCanvasView(canvas, stage) {
  // Desynchronized: Chromium then hands each change of the canvas to the screen by itself, with no frame
  // of the whole page for it (a jumping ball's frame or the clock's second cost the page's thread a full
  // frame each otherwise); the other engines take the canvas as ever.
  const context = canvas.getContext('2d', { alpha: false, desynchronized: true });
  let image = null;
  let width = 0;
  let height = 0;

  // Placed on whole device pixels too, so that every skin pixel covers the same number of them.
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const scale = fitScale(width, height, stage.clientWidth, stage.clientHeight, ratio);
    const cssWidth = width * scale;
    const cssHeight = height * scale;
    canvas.classList.toggle('drawn-down', scale > 0 && scale * ratio < DrawnDown);
    canvas.style.width = `${cssWidth}px`;
    canvas.style.height = `${cssHeight}px`;
    canvas.style.left = `${Math.round(((stage.clientWidth - cssWidth) / 2) * ratio) / ratio}px`;
    canvas.style.top = `${Math.round(((stage.clientHeight - cssHeight) / 2) * ratio) / ratio}px`;
  }

  // The device pixel ratio changes with the browser's zoom and when the window moves to another screen.
  function watchPixelRatio() {
    const query = window.matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
    query.addEventListener('change', () => {
      fit();
      watchPixelRatio();
    }, { once: true });
  }
  window.addEventListener('resize', fit);

  return {
    // From now on the canvas follows changes of the pixel ratio (main.js starts it after the first frame:
    // a media query takes a millisecond that the first frame need not wait for).
    watchPixelRatio,
    get width() {
      return width;
    },
    get height() {
      return height;
    },
    // The start's small stand-in skin, enlarged a few times, is smoothed rather than shown in hard squares
    // until the next skin (the sharp one) sizes the canvas anew.
    smoothUntilResized() {
      canvas.classList.add('smooth');
    },
    // The window takes the size of the skin's background.
    resize(newWidth, newHeight) {
      canvas.classList.remove('smooth');
      width = newWidth;
      height = newHeight;
      canvas.width = width;
      canvas.height = height;
      image = null;
      fit();
    },
    // Copies the rectangle (x, y, w, h) of the game's RGBA window pixels at `pointer` onto the canvas.
    present(heap, pointer, x, y, w, h) {
      if (width <= 0 || height <= 0 || w <= 0 || h <= 0) return;
      // Memory growth replaces the heap's buffer, and with it the view the picture stands on.
      if (!image || image.data.buffer !== heap.buffer || image.data.byteOffset !== pointer) {
        image = new ImageData(new Uint8ClampedArray(heap.buffer, pointer, width * height * 4), width, height);
      }
      context.putImageData(image, 0, 0, x, y, w, h);
    },
    // The skin pixel under a pointer event, as the Windows program gets it from a mouse message.
    skinPoint(event) {
      const box = canvas.getBoundingClientRect();
      if (box.width <= 0 || box.height <= 0) return null;
      const x = Math.floor(((event.clientX - box.left) * width) / box.width);
      const y = Math.floor(((event.clientY - box.top) * height) / box.height);
      if (x < 0 || y < 0 || x >= width || y >= height) return null;
      return { x, y };
    },
  };
}
