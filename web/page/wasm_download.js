// Emscripten's instantiateWasm hook: the same streaming compile it does itself, through a
// download whose bytes are counted for the loading bar.
function downloadWasm(url, onProgress, onError) {
  const counted = (response) => {
    // A compressed response's length is not the length of what is read.
    const length = response.headers.get('Content-Encoding') ? 0 : Number(response.headers.get('Content-Length'));
    let loaded = 0;
    onProgress(loaded, length);
    const counter = new TransformStream({
      transform(chunk, controller) {
        loaded += chunk.byteLength;
        onProgress(loaded, length);
        controller.enqueue(chunk);
      },
    });
    return new Response(response.body.pipeThrough(counter), { headers: { 'Content-Type': 'application/wasm' } });
  };

  return (imports, receiveInstance) => {
    fetch(url, { credentials: 'same-origin' })
      .catch((offline) => { throw new Error(`cannot download ${url} (${offline.message})`); })
      .then((response) => {
        if (!response.ok) throw new Error(`cannot download ${url} (${response.status} ${response.statusText})`);
        const wasm = counted(response);
        return WebAssembly.instantiateStreaming
          ? WebAssembly.instantiateStreaming(wasm, imports)
          : wasm.arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports));
      })
      .then((result) => receiveInstance(result.instance, result.module))
      .catch(onError);
    return {};  // the exports come later, through receiveInstance
  };
}
