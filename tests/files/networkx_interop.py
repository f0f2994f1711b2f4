"""GraphML between networkx and kantenfuchs-solve, both ways.

networkx writes a multigraph with names, lengths and positions; the program reads the same
points, connections and lengths. The program writes GraphML; networkx reads back the same
multigraph. Run with Debian's /usr/bin/python3 and python3-networkx:

    /usr/bin/python3 networkx_interop.py path/to/kantenfuchs-solve
"""
import collections
import os
import subprocess
import sys
import tempfile

try:
    import networkx as nx
except ImportError:
    print(f"SKIPPED: {sys.executable} has no networkx (Debian package python3-networkx)")
    sys.exit(77)  # ctest's SKIP_RETURN_CODE

SOLVER = sys.argv[1]
FAILURES = []


def check(condition, message):
    if not condition:
        FAILURES.append(message)
        print("FAILED: " + message)


def solver(*arguments, stdin=None):
    run = subprocess.run([SOLVER, *arguments], input=stdin, capture_output=True)
    if run.returncode != 0:
        sys.exit(f"kantenfuchs-solve {' '.join(arguments)} ended with {run.returncode}: "
                 f"{run.stderr.decode()}")
    return run.stdout.decode("utf-8")


def read_graph_text(text):
    """Point names and (from, to, length) of the graph text the program writes."""
    names, connections = [], []
    for line in text.splitlines():
        if line.startswith("point "):
            names.append(line[len("point "):])
        elif line.startswith("connection "):
            a, b, length = map(int, line.split()[1:])
            connections.append((a, b, length))
    return names, connections


def undirected(edges):
    """The multiset of edges with their lengths, each pair in a fixed order."""
    return collections.Counter((min(a, b), max(a, b), length) for a, b, length in edges)


def networkx_to_program(folder):
    names = ["Köln", "Bonn", "", "a b", "Straße<&>"]
    edges = [(0, 1, 29), (0, 1, -3), (1, 1, 0), (2, 3, 2147483647), (3, 4, -2147483648),
             (4, 0, 7), (1, 2, 1), (0, 1, 29)]
    graph = nx.MultiGraph()
    for i, name in enumerate(names):
        graph.add_node(f"v{i}", name=name, x=1.5 * i, y=-0.25 * i)
    for a, b, length in edges:
        graph.add_edge(f"v{a}", f"v{b}", length=length)
    path = os.path.join(folder, "from-networkx.graphml")
    nx.write_graphml(graph, path)
    read_names, read_connections = read_graph_text(solver("--write", "text", path))
    check(read_names == names, f"names {read_names} != {names}")
    check(undirected(read_connections) == undirected(edges),
          f"connections {sorted(read_connections)} != {sorted(edges)}")

    # Weights as doubles, as networkx writes float weights; no name: the node id.
    weighted = nx.MultiGraph()
    weighted.add_edge("p", "q", weight=2.0)
    weighted.add_edge("q", "p", weight=-5.0)
    path = os.path.join(folder, "weights.graphml")
    nx.write_graphml(weighted, path)
    read_names, read_connections = read_graph_text(solver("--write", "text", path))
    check(read_names == ["p", "q"], f"weighted names {read_names}")
    check(undirected(read_connections) == undirected([(0, 1, 2), (0, 1, -5)]),
          f"weighted connections {read_connections}")

    # The positions networkx wrote come back through the program's own GraphML.
    path = os.path.join(folder, "positions.graphml")
    with open(path, "w", encoding="utf-8") as file:
        file.write(solver("--write", "graphml", os.path.join(folder, "from-networkx.graphml")))
    back = nx.read_graphml(path, force_multigraph=True)
    positions = [(back.nodes[f"n{i}"]["x"], back.nodes[f"n{i}"]["y"]) for i in range(len(names))]
    check(positions == [(1.5 * i, -0.25 * i) for i in range(len(names))],
          f"positions {positions}")


def program_to_networkx(folder):
    names = ["Haus", "Größe", "", " x ", "a&b<c>"]
    edges = [(0, 1, 1), (1, 0, 1), (1, 2, -7), (2, 2, 4), (3, 4, 2147483647), (4, 0, -2147483648),
             (0, 3, 0)]
    text = "".join(f"point {name}\n" for name in names)
    text += "".join(f"connection {a} {b} {length}\n" for a, b, length in edges)
    path = os.path.join(folder, "from-program.graphml")
    with open(path, "w", encoding="utf-8") as file:
        file.write(solver("--write", "graphml", "-", stdin=text.encode("utf-8")))
    graph = nx.read_graphml(path, force_multigraph=True)
    check(graph.number_of_nodes() == len(names), f"{graph.number_of_nodes()} nodes")
    check(not graph.is_directed(), "the graph is directed")
    # networkx takes an empty <data> element for no value at all: an empty name is absent.
    read_names = [graph.nodes[f"n{i}"].get("name", "") for i in range(len(names))]
    check(read_names == names, f"names {read_names} != {names}")
    read_edges = [(int(a[1:]), int(b[1:]), data["length"])
                  for a, b, data in graph.edges(data=True)]
    check(all(isinstance(length, int) for _, _, length in read_edges), "lengths are not ints")
    check(undirected(read_edges) == undirected(edges),
          f"edges {sorted(read_edges)} != {sorted(edges)}")


with tempfile.TemporaryDirectory() as folder:
    networkx_to_program(folder)
    program_to_networkx(folder)
print(f"networkx {nx.__version__}: " + ("FAILED" if FAILURES else "all checks passed"))
sys.exit(1 if FAILURES else 0)
