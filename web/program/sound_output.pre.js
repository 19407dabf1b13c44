// Web Audio for the program: wave buffers played one after another, one sound
// played by name (decoded by the browser from the pack's WAV file, then kept),
// and the device-wide volume over both, per channel. Browsers allow sound only
// from the player's first touch of the page on, and count only the end of a
// touch (pointerup, touchend, click) or a key as one: the output is made and
// resumed there, on every such event until it runs, and again when the page
// comes back from hidden (a phone may suspend it meanwhile). What plays before
// is silent (a looped sound picks up once it runs), and wave buffers written
// meanwhile are dropped, as they would only pile up.
Module.tidewickSound = (() => {
  // Decoding needs no output; the decoded buffers play on any context.
  const decoder = new OfflineAudioContext(2, 1, 44100);
  let context = null;
  let input = null;
  let levels = null;
  let waveEnd = 0;
  let playing = null;
  let waitingLoop = null;
  const decoded = new Map();
  let volume = [1, 1];
  let ended = false;

  function start() {
    context = new AudioContext();
    // Mono sources are spread over both channels before each channel's level applies.
    input = new GainNode(context, { channelCount: 2, channelCountMode: "explicit", channelInterpretation: "speakers" });
    const split = new ChannelSplitterNode(context, { numberOfOutputs: 2 });
    const merge = new ChannelMergerNode(context, { numberOfInputs: 2 });
    levels = [new GainNode(context), new GainNode(context)];
    input.connect(split);
    levels.forEach((level, channel) => {
      level.gain.value = volume[channel];
      split.connect(level, channel);
      level.connect(merge, 0, channel);
    });
    merge.connect(context.destination);
  }

  function running() {
    return context !== null && context.state === "running";
  }

  function playWaitingLoop() {
    if (!running() || !waitingLoop) return;
    play(waitingLoop, true);
    waitingLoop = null;
  }

  function wake() {
    if (ended) return;
    if (!context) start();
    if (running()) playWaitingLoop();
    else context.resume().then(playWaitingLoop, () => {});
  }
  for (const type of ["pointerup", "touchend", "click", "keydown"]) addEventListener(type, wake, true);
  // Without a touch the browser may refuse; the next touch tries again.
  document.addEventListener("visibilitychange", () => {
    if (!document.hidden && context) wake();
  });

  function play(buffer, loop) {
    playing = new AudioBufferSourceNode(context, { buffer, loop });
    playing.connect(input);
    playing.start();
  }

  return {
    get context() { return context; },

    queue(channels, bits, rate, bytes) {
      if (!running()) return;
      const frames = Math.floor(bytes.length / (channels * (bits / 8)));
      if (frames === 0) return;
      const buffer = context.createBuffer(channels, frames, rate);
      const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
      for (let channel = 0; channel < channels; ++channel) {
        const samples = buffer.getChannelData(channel);
        for (let frame = 0; frame < frames; ++frame) {
          const at = frame * channels + channel;
          samples[frame] = bits === 8 ? (view.getUint8(at) - 128) / 128 : view.getInt16(at * 2, true) / 32768;
        }
      }
      const source = new AudioBufferSourceNode(context, { buffer });
      source.connect(input);
      waveEnd = Math.max(waveEnd, context.currentTime);
      source.start(waveEnd);
      waveEnd += buffer.duration;
    },

    async playFile(path, loop) {
      this.stopFile();
      let buffer = decoded.get(path);
      if (!buffer) {
        try {
          buffer = await decoder.decodeAudioData(FS.readFile(path).buffer);
        } catch {
          return false;
        }
        decoded.set(path, buffer);
      }
      if (running()) play(buffer, loop);
      else waitingLoop = loop ? buffer : null;
      return true;
    },

    stopFile() {
      if (playing) playing.stop();
      playing = null;
      waitingLoop = null;
    },

    // For good: the program is stopped.
    stop() {
      ended = true;
      this.stopFile();
      if (context) context.close().catch(() => {});
    },

    setVolume(left, right) {
      volume = [left, right];
      if (levels) levels.forEach((level, channel) => { level.gain.value = volume[channel]; });
    },
  };
})();
